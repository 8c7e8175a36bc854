#pragma once

#include "idle/storages/transfer_storage.h"

namespace OvridGame::IdleSystem {

/// Takes the units of one currency from the player.
class InputStorage : public TransferStorage {
public:
    Ref<Currency> consumingCurrency;

protected:
    void OnCreate() override;
    Routine TakeItemFromPlayer(Ref<Objects::IdlePlayer> player) override;

private:
    Routine Transfer(Ref<Objects::IdlePlayer> player) override { return TakeItemFromPlayer(player); }
};

}  // namespace OvridGame::IdleSystem
