#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

namespace Platform {

/// An empty `Ref`, or one whose target has been destroyed, was used.
class MissingObjectError : public std::logic_error {
public:
    MissingObjectError()
        : std::logic_error("The object is missing: it was never set, or has been destroyed") {}
};

/// An argument that the callee has no meaning for, such as a value outside its enumeration.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    explicit ArgumentOutOfRangeError(std::string_view parameter = {}, std::string_view detail = {});
};

[[noreturn]] void ThrowMissingObject();

/// Logs an error under the name of the object it came out of.
void LogFailure(std::string_view culprit, const std::exception& error);

/// Runs a call from the engine into game code. An error thrown out of it is logged with the name of
/// `culprit` (anything with a `Name()`), and the frame goes on.
template <class Culprit, class Call>
void Guarded(const Culprit& culprit, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        LogFailure(culprit.Name(), error);
    }
}

}  // namespace Platform
