// What a purchase, which saves several files, costs the frame it is made in.

#include <chrono>
#include <optional>
#include <thread>

#include <benchmark/benchmark.h>

#include "support/shipped_game.h"

namespace {

using namespace Testing;
using Clock = std::chrono::steady_clock;

/// A player with money to spare and a ring with room for a few pigments more.
class Shopper : public ShippedGameTest {
public:
    explicit Shopper(bool isDiskSlow) : _isDiskSlow(isDiskSlow) { Reopen(); }

    /// Starts again from a ring of one pigment once it has no room left.
    void MakeRoom() {
        if (Ring().PigmentCount() >= 5) Reopen();
    }

    /// The milliseconds of the two frames of a tap on Paint; none when it bought nothing.
    std::optional<double> BuyPaint() {
        const int pigments = Ring().PigmentCount();
        const auto start = Clock::now();
        TapAt(Controls::Paint);
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        return Ring().PigmentCount() == pigments + 1 ? std::optional(milliseconds) : std::nullopt;
    }

    /// The milliseconds of two frames with no input.
    double Idle() {
        const auto start = Clock::now();
        game.Step(2);
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

private:
    void TestBody() override {}

    void Reopen() {
        game.KillOnceSaved();
        game.WriteFile("purchasedPigment.json", R"({"colorIndex":[0]})");
        game.WriteFile("savegame.json", "{}");
        PlayWithMoney(100000);
        // A phone's flash may take this long for each sync.
        if (_isDiskSlow) {
            game.App().Surroundings().writeFault = [](WriteStep step) {
                if (step == WriteStep::SyncFile || step == WriteStep::Commit ||
                    step == WriteStep::SyncFolder) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
                return 0;
            };
        }
        game.Wait(1.0f);
    }

    bool _isDiskSlow;
};

/// Taps that buy Paint, each between frames with no input, which save nothing. The time is the
/// purchase's.
void PaintPurchase(benchmark::State& state) {
    Shopper shopper(state.range(0) != 0);
    double purchases = 0.0, plain = 0.0;
    for (auto _ : state) {
        shopper.MakeRoom();
        plain += shopper.Idle() / 2.0;
        const std::optional<double> purchase = shopper.BuyPaint();
        plain += shopper.Idle() / 2.0;
        if (!purchase) return state.SkipWithError("A tap on Paint bought nothing");
        purchases += *purchase;
        state.SetIterationTime(*purchase / 1000.0);
    }
    const auto taps = static_cast<double>(state.iterations());
    state.counters["plain_tap_ms"] = plain / taps;
    state.counters["purchase_tap_ms"] = purchases / taps;
    state.counters["extra_ms"] = (purchases - plain) / taps;
}

BENCHMARK(PaintPurchase)
    ->ArgName("slow_disk")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
