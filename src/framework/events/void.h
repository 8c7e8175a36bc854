#pragma once

namespace OvridGame::EventBroadcastSystem::Types {

/// The payload of a channel that carries nothing.
struct Void {
    bool operator==(const Void&) const = default;
};

}  // namespace OvridGame::EventBroadcastSystem::Types
