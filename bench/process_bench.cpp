// The real program, from the outside.

#include <csignal>
#include <thread>

#include <benchmark/benchmark.h>

#include "support/real_program.h"
#include "support/test_game.h"

namespace {

using namespace Testing;

/// An upper bound: the program is asked to quit as the level starts, and it draws that frame first, so
/// the time also holds the whole shutdown.
void StartToFirstPlayableFrame(benchmark::State& state) {
    const TestGame folder;
    for (auto _ : state) {
        RealProgram game(MIXORA_PROGRAM, folder.PathOf(""));
        if (!game.WaitUntilPlayable() || !game.Stop(SIGTERM))
            return state.SkipWithError("The game did not run");
    }
}

void PeakMemory(benchmark::State& state) {
    const TestGame folder;
    std::filesystem::create_directories(RealProgram::DataFolderIn(folder.PathOf("")));
    folder.WriteFile((RealProgram::DataFolderIn("") / "purchasedPigment.json").string(),
                     R"({"colorIndex":[0,1,2,0,1,2,0,1,2,0,1,2]})");
    for (auto _ : state) {
        const RealProgram game(MIXORA_PROGRAM, folder.PathOf(""));
        if (!game.WaitUntilPlayable()) return state.SkipWithError("The game did not run");
        std::this_thread::sleep_for(std::chrono::seconds(10));
        state.counters["peak_MiB"] = game.PeakMemoryMiB();
    }
}

BENCHMARK(StartToFirstPlayableFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(PeakMemory)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
