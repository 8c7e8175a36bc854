/*
 * Converts between an instant and the decimal number a save holds, and measures the time since a
 * saved one.
 */
#include "idle/inventory/binary_date.h"

#include <cstdint>
#include <limits>

#include "platform/math/math.h"
#include "platform/text/parse_exactly.h"

namespace OvridGame::IdleSystem::BinaryDate {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::int64_t LocalMark = std::numeric_limits<std::int64_t>::min();
// One past the largest tick count that bits 0 to 61 can hold, so subtracting 1 gives the mask for
// them.
constexpr Ticks Wrap{std::int64_t{1} << 62};
constexpr std::int64_t TickBits = Wrap.count() - 1;

Ticks SinceYearOne(Instant instant) {
    constexpr std::chrono::sys_days yearOne = std::chrono::year(1) / 1 / 1;
    return std::chrono::floor<Ticks>(instant) - yearOne;
}

}  // namespace

std::string Write(Instant instant) {
    // The mark is the sign bit, so the text is a negative number: the start of 1970, tick
    // 621355968000000000, is written as -8602016068854775808.
    return std::to_string(LocalMark | (SinceYearOne(instant).count() & TickBits));
}

std::optional<int> SecondsSince(std::string_view saved, Instant now) {
    const auto number = Platform::ParseExactly<std::int64_t>(saved);
    if (!number) return std::nullopt;

    Ticks then(*number & TickBits);
    // East of Greenwich the first local hours of the year 1 lie before tick 0, and have wrapped round.
    if (then > Wrap - std::chrono::days(1)) then -= Wrap;
    // Negative when the saved instant lies after `now`, as when the clock was set back.
    const auto away = std::chrono::duration_cast<std::chrono::seconds>(SinceYearOne(now) - then);
    return Platform::SaturateToInt(static_cast<double>(away.count()));
}

}  // namespace OvridGame::IdleSystem::BinaryDate
