#pragma once

#include <string>

#include <gmock/gmock.h>

namespace Testing {

/// Matches a function that throws an `Error` whose message contains the text.
template <class Error>
auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

}  // namespace Testing
