#pragma once

#include "framework/prelude.h"
#include "services/collectible_item.h"

namespace Game::Scripts::Play::Collectibles {

/// A pickup that vanishes when a collider tagged "Player" enters it. It pays nothing.
class Collectible : public Component {
public:
    using CollectibleItem = OvridGame::Managers::CollectibleItem;

    CollectibleItem::Type type = CollectibleItem::Type::None;
    CollectibleItem::FactorType factorType = CollectibleItem::FactorType::None;
    int valueOfCollectible = 0;
    Ref<CollectibleItem> collectableItem;  ///< Looked up at the start.

    /// Takes the wallet's item for `type`, or none when its list is too short.
    void UpdateCollectibleItem();

private:
    void OnStart() override { UpdateCollectibleItem(); }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Game::Scripts::Play::Collectibles
