#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/service.h"
#include "platform/tween/tween_state.h"

namespace Platform {

/// Owns and steps every tween; game code goes through `tweens.h`.
class TweenRunner : public Service {
public:
    static constexpr FramePhase Phase = FramePhase::Tweens;

    TweenState& Add(const Object& target);

    /// Ends the tween, or the sequence and its members, with no callback.
    static void End(TweenState& state);
    void EndAllOf(const Object& target);

    void Reserve(std::size_t count);
    std::size_t Capacity() const { return _slots.size(); }
    std::size_t Count() const;

    void Step() override;

private:
    /// Keeps its address, so a running callback survives any number of new tweens.
    using Slot = std::optional<TweenState>;

    static constexpr int ChainBits = 10;

    TweenState*& ChainOf(const Object& target);
    void Recycle();

    std::vector<std::unique_ptr<Slot>> _slots;
    std::vector<Slot*> _inUse;  ///< In order of creation.
    std::vector<Slot*> _vacant;
    std::array<TweenState*, 1 << ChainBits> _chains{};  ///< Active tweens, by a hash of their target.
};

}  // namespace Platform
