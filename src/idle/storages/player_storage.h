#pragma once

#include <vector>

#include "idle/storages/storage_building.h"
#include "platform/audio/feedback_sequence.h"

namespace OvridGame::IdleSystem {

/// The stack that an idle player carries, on the player's object (after the `IdlePlayer`) or below it.
/// It is the player's wealth: the inventory's totals follow it, and it is rebuilt from them when created.
class PlayerStorage : public StorageBuilding {
public:
    // Feedbacks
    Ref<FeedbackSequence> feedbacks;  ///< Played for each change of the user's stack; optional.
    Ref<HapticStep> haptics;          ///< Of that sequence; required for the user.
    Ref<SoundStep> audioSource;       ///< Likewise.
    float minPitch = 0.5f;            ///< At an empty stack.
    float maxPitch = 3.0f;            ///< At a full one.

    const std::vector<Ref<Objects::ResourceItem>>& ItemsReadonly() const { return items; }

    bool AddItem(Ref<Objects::ResourceItem> item) override;
    using StorageBuilding::TakeLastItem;
    Ref<Objects::ResourceItem> TakeLastItem(Ref<Currency> currency) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void LoadOfflineItems() override;

private:
    void PlayFeedbacks();

    bool _isAddingItem = false;
    Ref<Objects::IdlePlayer> _idlePlayer;
};

}  // namespace OvridGame::IdleSystem
