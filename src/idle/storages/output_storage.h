#pragma once

#include "idle/storages/transfer_storage.h"

namespace OvridGame::IdleSystem {

/// Hands its units to the player, the last first. Set `data.currency`, or it cannot rebuild its stack.
class OutputStorage : public TransferStorage {
private:
    Routine Transfer(Ref<Objects::IdlePlayer> player) override { return AddItemToPlayer(player); }
    Routine AddItemToPlayer(Ref<Objects::IdlePlayer> player);
};

}  // namespace OvridGame::IdleSystem
