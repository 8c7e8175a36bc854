/*
 * Words the exceptions declared in the header, throws on behalf of `Ref`, and logs what `Guarded`
 * catches.
 */
#include "platform/core/errors.h"

#include <string>

#include <fmt/format.h>

#include "platform/core/log.h"

namespace Platform {
namespace {

// Empty parts are left out with their punctuation: "index" and "was 7" give "Argument out of range
// (index): was 7".
std::string OutOfRangeMessage(std::string_view parameter, std::string_view detail) {
    std::string message = "Argument out of range";
    if (!parameter.empty()) message += fmt::format(" ({})", parameter);
    if (!detail.empty()) message += fmt::format(": {}", detail);
    return message;
}

}  // namespace

ArgumentOutOfRangeError::ArgumentOutOfRangeError(std::string_view parameter, std::string_view detail)
    : std::out_of_range(OutOfRangeMessage(parameter, detail)) {}

void ThrowMissingObject() {
    throw MissingObjectError();
}

void LogFailure(std::string_view culprit, const std::exception& error) {
    Log::Error("{}: {}", culprit, error.what());
}

}  // namespace Platform
