// Each piece of engine work stands beside a plain loop that does the same arithmetic and nothing else.

#include <benchmark/benchmark.h>

#include "game/liquid_area/jelly_fier.h"
#include "platform/graphics/mesh_filter.h"
#include "platform/tween/tweens.h"
#include "support/test_game.h"

namespace {

using namespace Testing;
using Game::Scripts::Mixora::JellyFier;

// The frame length is the test game's own, so the plain loops and the engine advance by the same
// time.
constexpr float Frame = TestGame::FrameSeconds;

// A frame of components that each turn their object.

constexpr int TurnerCount = 1000;

// Holds no state but its angle, so the engine's cost here is that of reaching 1000 objects and
// writing their transforms.
struct Turner : Component {
    float degrees = 0.0f;
    void Update() override { GetTransform().Rotate(Axis::Up, degrees); }
};

void Turning1000_Engine(benchmark::State& state) {
    TestGame game;
    // The angles run from 1 degree to 1.999, as in the plain loop.
    for (int i = 0; i < TurnerCount; ++i) Spawn<Turner>()->degrees = 1.0f + 0.001f * i;
    // Stepped before the timed loop, so that the first frames of new objects are not counted.
    game.Step(2);
    for (auto _ : state) game.App().Frame(Frame);
}

void Turning1000_Plain(benchmark::State& state) {
    std::vector<Quat> rotations(TurnerCount);
    for (auto _ : state) {
        for (int i = 0; i < TurnerCount; ++i) {
            // Normalised on each pass, as rounding would otherwise let the length drift over many
            // iterations.
            rotations[i] = glm::normalize(rotations[i] * AngleAxis(1.0f + 0.001f * i, Axis::Up));
        }
        // Nothing reads the results, so without these two calls the compiler could drop the stores
        // or the whole loop.
        benchmark::DoNotOptimize(rotations.data());
        benchmark::ClobberMemory();
    }
}

// A frame of position tweens.

constexpr int TweenCount = 500;
// A million seconds, so that the tweens stay in flight and do not finish and leave later frames
// with less to do.
constexpr float TweenSeconds = 1e6f;
const Vec3 TweenGoal{100.0f, 50.0f, 20.0f};

void Tweens500_Engine(benchmark::State& state) {
    TestGame game;
    for (int i = 0; i < TweenCount; ++i)
        Tweens::Move(SpawnObject("Mover").transform, TweenGoal, TweenSeconds);
    game.Step(2);
    for (auto _ : state) game.App().Frame(Frame);
}

void Tweens500_Plain(benchmark::State& state) {
    struct Mover {
        Vec3 from, to = TweenGoal, position;
        float elapsed = 0.0f, seconds = TweenSeconds;
    };
    std::vector<Mover> movers(TweenCount);
    for (auto _ : state) {
        for (Mover& mover : movers) {
            // The clamp holds a finished mover at its goal. The easing below starts fast and ends
            // slowly: at t 0.5 it gives 0.5 * 1.5 = 0.75 of the way.
            const float t = std::min((mover.elapsed += Frame) / mover.seconds, 1.0f);
            mover.position = Lerp(mover.from, mover.to, t * (2.0f - t));
        }
        benchmark::DoNotOptimize(movers.data());
        benchmark::ClobberMemory();
    }
}

// The wobble of a sheet of 50 x 40 vertices. It is undamped, so that it never comes to rest.

constexpr float Spring = 80.0f;

// Builds 2000 vertices in rows of 50, joined by 49 x 39 cells of two triangles each.
std::shared_ptr<Mesh> Sheet() {
    constexpr std::uint32_t Columns = 50, Rows = 40;
    MeshData sheet;
    for (std::uint32_t i = 0; i < Columns * Rows; ++i) {
        // The integer division gives the row: vertex 51 is column 1 of row 1, and lies at (1/16,
        // 1/16).
        const Vec2 uv = Vec2(i % Columns, i / Columns) / 16.0f;
        sheet.vertices.emplace_back(uv, 0.0f);
        sheet.uvs.push_back(uv);
        // Each other vertex closes the cell between itself and its neighbours in the previous
        // column and row. The first row and column have none, and there the unsigned subtraction
        // would wrap or reach into the wrong row.
        if (i % Columns == 0 || i < Columns) continue;
        sheet.triangles.insert(sheet.triangles.end(),
                               {i, i - 1, i - Columns, i - 1, i - Columns - 1, i - Columns});
    }
    return std::make_shared<Mesh>(std::move(sheet));
}

// Returns a jelly that is already in motion. The game owns it, so the reference holds only while
// `game` lives.
JellyFier& PressedJelly(TestGame& game) {
    JellyFier& jelly = *Spawn<JellyFier>([](JellyFier& added) {
        added.Owner().Add<MeshFilter>().SetSharedMesh(Sheet());
        added.bounceSpeed = Spring;
    });
    game.Step();
    jelly.ApplyPressureToPoint({1.0f, 1.0f, 1.0f}, 50.0f);
    return jelly;
}

void WobbleSprings2000_Engine(benchmark::State& state) {
    TestGame game;
    JellyFier& jelly = PressedJelly(game);
    for (auto _ : state) jelly.StepSprings(Frame);
}

void WobbleSprings2000_Plain(benchmark::State& state) {
    TestGame game;
    const JellyFier& jelly = PressedJelly(game);
    // The loop works on its own copies of the pressed jelly's state, so both versions start from
    // the same velocities.
    const std::vector<Vec3> rest = jelly.initialVertices;
    std::vector<Vec3> positions = rest;
    std::vector<Vec3> velocities = jelly.vertexVelocities;
    // A stiffness of 0 makes this factor 1, which takes nothing from the velocity.
    const float damping = 1.0f - jelly.stiffness * Frame;
    for (auto _ : state) {
        for (std::size_t i = 0; i < rest.size(); ++i) {
            // A vertex 0.1 from rest is pulled back at 0.1 * 80 = 8 units per second squared. The
            // position then moves by the new velocity; with the old one an undamped wobble would
            // grow from frame to frame.
            velocities[i] = (velocities[i] - (positions[i] - rest[i]) * Spring * Frame) * damping;
            positions[i] += velocities[i] * Frame;
        }
        benchmark::DoNotOptimize(positions.data());
        benchmark::ClobberMemory();
    }
}

/// Springs, bounds, normals and tangents.
void WobbleFrame2000(benchmark::State& state) {
    TestGame game;
    JellyFier& jelly = PressedJelly(game);
    for (auto _ : state) jelly.UpdateVertices();
}

/// A whole engine frame holding one sheet that was never pressed.
void WobbleFrame2000_AtRest(benchmark::State& state) {
    TestGame game;
    Spawn<JellyFier>([](JellyFier& added) {
        added.Owner().Add<MeshFilter>().SetSharedMesh(Sheet());
        added.bounceSpeed = Spring;
    });
    game.Step(2);
    for (auto _ : state) game.App().Frame(Frame);
}

BENCHMARK(Turning1000_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(Turning1000_Plain)->Unit(benchmark::kMicrosecond);
BENCHMARK(Tweens500_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(Tweens500_Plain)->Unit(benchmark::kMicrosecond);
BENCHMARK(WobbleSprings2000_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(WobbleSprings2000_Plain)->Unit(benchmark::kMicrosecond);
BENCHMARK(WobbleFrame2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(WobbleFrame2000_AtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
