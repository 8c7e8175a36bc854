#pragma once

namespace Game::Scripts::Mixora {

/// For the conveyor, `Sliding` means that the buckets are moving on; for the paint box, that a sale is
/// draining the bucket.
enum class State { Static, Sliding };

}  // namespace Game::Scripts::Mixora
