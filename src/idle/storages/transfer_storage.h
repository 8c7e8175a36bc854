#pragma once

#include "idle/storages/storage_building.h"

namespace OvridGame::IdleSystem {

/// A storage that exchanges units with a player who stands in its trigger, one transfer at a time.
class TransferStorage : public StorageBuilding {
protected:
    TransferStorage() = default;

    void OnIdlePlayerTrigger(Objects::IdlePlayer& player, State state) override {
        if (state != State::PlayerExit && !_isAddItemsTransferLive) StartRoutine(Transfer(player));
    }

    /// Sets `_isAddItemsTransferLive` for as long as it runs.
    virtual Routine Transfer(Ref<Objects::IdlePlayer> player) = 0;

    bool HasLeft(Ref<Objects::IdlePlayer> player) const {
        return storageState == State::PlayerExit || !player;
    }

    bool _isAddItemsTransferLive = false;

private:
    /// A transfer that is cut off cannot clear its own flag.
    void OnDisable() override {
        StopRoutines();
        _isAddItemsTransferLive = false;
    }
};

}  // namespace OvridGame::IdleSystem
