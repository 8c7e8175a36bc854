// Frames of the shipped game, with and without drawing.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "host/offscreen.h"
#include "platform/fluid/fluid_solver.h"
#include "support/allocation_counter.h"
#include "support/liquid_area_fixture.h"

namespace {

using namespace Testing;

/// The game at its busiest: every Speed upgrade that counts, and a finger that never tires.
class BusyGame : public LiquidAreaTest {
public:
    // The files must be written before the game is played, as they are the save it starts from.
    void RunTheWorks(int pigments) {
        std::vector<int> levels(pigments);
        // The levels cycle through 0, 1 and 2, so four pigments give 0, 1, 2, 0.
        for (int i = 0; i < pigments; ++i) levels[i] = i % 3;
        // The doubled braces are how fmt writes single ones; only the inner pair takes the joined
        // levels.
        game.WriteFile("purchasedPigment.json",
                       fmt::format(R"({{"colorIndex":[{}]}})", fmt::join(levels, ",")));
        game.WriteFile("savegame.json",
                       R"({"SpeedupgradeStep":{"price":900,"value":0.25,"updateIndex":30}})");
        Play();
        _isTapping = true;
        // 1200 steps hold 40 presses, so the works are busy before anything is measured. The
        // tapping stays on and goes on through the measured steps.
        for (int frame = 0; frame < 1200; ++frame) Step();
    }

    // Tapping stays off here, so later steps leave the finger as `Dip` and the wait left it.
    void Inject() {
        PlayAtTheTable(100000.0f);
        Dip();
        game.Wait(4.0f);
    }

    void OpenTheCollection() {
        // Tapping ends first, or later steps would go on pressing the works beneath the
        // collection. The finger is then lifted, so that the next tap begins from a release.
        _isTapping = false;
        game.Release();
        TapAt(Controls::MyColors);
    }

    void Step() {
        // Of every 30 calls one presses, the next releases and 28 only step. The count starts at
        // 1, so the first press is the 29th call. While tapping is off the count stands still.
        if (_isTapping && ++_frame % 30 < 2) {
            _frame % 30 == 0 ? game.Press(LayoutPoint(Controls::Works.x, Controls::Works.y)) : game.Release();
        } else {
            game.Step();
        }
    }

private:
    // GoogleTest leaves this pure virtual, and the benchmarks create the fixture directly, without
    // a test body.
    void TestBody() override {}

    bool _isTapping = false;
    int _frame = 1;
};

void MeasureSteps(benchmark::State& state, BusyGame& game) {
    const std::size_t before = AllocationCount();
    for (auto _ : state) game.Step();
    const auto allocations = static_cast<double>(AllocationCount() - before);
    // A total for the whole run, not a rate: 7200 over 3600 iterations means two allocations a
    // frame.
    state.counters["allocations"] = allocations;
}

// Reaches only the solvers that exist now, so it is called after the scene has been brought to its
// busy state.
void SwitchOffTheFluid() {
    for (const auto& solver : FindAllOfType<FluidSolver>()) solver->SetEnabled(false);
}

void WorksFrame_WithoutFluid(benchmark::State& state) {
    BusyGame game;
    game.RunTheWorks(static_cast<int>(state.range(0)));
    SwitchOffTheFluid();
    MeasureSteps(state, game);
}

void WorksFrame_WithFluid(benchmark::State& state) {
    BusyGame game;
    game.RunTheWorks(static_cast<int>(state.range(0)));
    MeasureSteps(state, game);
}

void InjectingFrame_WithoutFluid(benchmark::State& state) {
    BusyGame game;
    game.Inject();
    SwitchOffTheFluid();
    MeasureSteps(state, game);
}

void InjectingFrame_WithFluid(benchmark::State& state) {
    BusyGame game;
    game.Inject();
    MeasureSteps(state, game);
}

/// Whole frames: the game's step, then drawing up to the last pixel.
void MeasureDrawnFrames(benchmark::State& state, BusyGame& game) {
    Host::Offscreen screen;
    // Drawn before the measuring starts, so that the work of first draws does not end up among the
    // slowest frames.
    for (int frame = 0; frame < 30; ++frame) {
        game.Step();
        screen.Draw();
    }

    std::vector<double> milliseconds;
    int drawCalls = 0;
    for (auto _ : state) {
        // Each frame is timed by hand as well, because the library reports a mean and a percentile
        // needs every sample.
        const auto start = std::chrono::steady_clock::now();
        game.Step();
        drawCalls = std::max(drawCalls, screen.Draw().drawCalls);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    // With 1000 samples this is index 990 of the sorted times, which leaves nine at or above it.
    // There must be at least one sample.
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["draw_calls"] = drawCalls;
}

void DrawnFrame_EmptyScene(benchmark::State& state) {
    BusyGame game;
    MeasureDrawnFrames(state, game);
}

void DrawnFrame_Works(benchmark::State& state) {
    BusyGame game;
    game.RunTheWorks(static_cast<int>(state.range(0)));
    MeasureDrawnFrames(state, game);
}

void DrawnFrame_CollectionOverWorks(benchmark::State& state) {
    BusyGame game;
    game.RunTheWorks(12);
    game.OpenTheCollection();
    MeasureDrawnFrames(state, game);
}

void DrawnFrame_Injecting(benchmark::State& state) {
    BusyGame game;
    game.Inject();
    MeasureDrawnFrames(state, game);
}

// The count is fixed because the game moves on with every step, so each run covers the same
// stretch of play.
void Undrawn(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMicrosecond)->Iterations(3600);
}

// Real time is reported, since CPU time would leave out any wait for the drawing to finish.
void Drawn(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->Iterations(1000)->UseRealTime();
}

// The argument is the number of pigments handed to `RunTheWorks`.
BENCHMARK(WorksFrame_WithoutFluid)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Apply(Undrawn);
BENCHMARK(WorksFrame_WithFluid)->Arg(10)->Apply(Undrawn);
BENCHMARK(InjectingFrame_WithoutFluid)->Apply(Undrawn);
BENCHMARK(InjectingFrame_WithFluid)->Apply(Undrawn);
BENCHMARK(DrawnFrame_EmptyScene)->Apply(Drawn);
BENCHMARK(DrawnFrame_Works)->Arg(6)->Arg(12)->Apply(Drawn);
BENCHMARK(DrawnFrame_CollectionOverWorks)->Apply(Drawn);
BENCHMARK(DrawnFrame_Injecting)->Apply(Drawn);

}  // namespace
