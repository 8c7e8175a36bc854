/*
 * Adds or removes freeze flags by combining them bitwise with the constraints a body already has,
 * so unlisted flags keep their state unless everything is cleared first.
 */
#pragma once

#include <vector>

#include "framework/prelude.h"
#include "platform/physics/rigidbody.h"

namespace OvridGame::Utilities::Extensions {
inline namespace RigidbodyExtensions {

inline void FreezeConstraints(Rigidbody& body, const std::vector<RigidbodyConstraints>& flags) {
    for (const RigidbodyConstraints flag : flags) body.constraints = body.constraints | flag;
}

/// Frees whatever is not listed.
inline void FreezeConstraintsOnly(Rigidbody& body, const std::vector<RigidbodyConstraints>& flags) {
    // Cleared first, so an empty list leaves the body wholly free.
    body.constraints = RigidbodyConstraints::None;
    FreezeConstraints(body, flags);
}

inline void UnfreezeConstraints(Rigidbody& body, const std::vector<RigidbodyConstraints>& flags) {
    for (const RigidbodyConstraints flag : flags) body.constraints = body.constraints & ~flag;
}

}  // namespace RigidbodyExtensions
}  // namespace OvridGame::Utilities::Extensions
