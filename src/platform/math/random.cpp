#include "platform/math/random.h"

#include <cstdint>
#include <random>

#include "platform/application.h"
#include "platform/core/service.h"

namespace Platform::Random {
namespace {

struct Generator : Service {
    std::mt19937_64 bits{Application::Current().Surroundings().randomSeed};
};

}  // namespace

// The standard distributions differ between libraries, so the bits are mapped by hand.
int Range(int min, int max) {
    if (max <= min) return min;
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Services::Get<Generator>().bits() % width));
}

float Range(float min, float max) {
    constexpr int Steps = 1 << 24;
    return Lerp(min, max, static_cast<float>(Range(0, Steps + 1)) / Steps);
}

}  // namespace Platform::Random
