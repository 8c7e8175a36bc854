#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

/// An instant as a save holds it: a signed 64-bit number in decimal. Bit 63 marks a reading of the local
/// clock; bits 0 to 61 count ticks of 100 ns in UTC since the start of the year 1.
namespace OvridGame::IdleSystem::BinaryDate {

using Instant = std::chrono::system_clock::time_point;

std::string Write(Instant instant);

/// Whole seconds from the saved instant to `now`, whatever the time zone has done meanwhile.
/// None for a text that is no 64-bit number.
std::optional<int> SecondsSince(std::string_view saved, Instant now);

}  // namespace OvridGame::IdleSystem::BinaryDate
