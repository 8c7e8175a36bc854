#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/utilities/color_type.h"
#include "game/liquid_area/liquid_item_prop.h"

namespace Game::Scripts::Mixora::LiquidArea {

class EffectorObject;
class UiLiquidItem;
namespace LiquidObjectItems {
class LiquidObject;
}

/// The container shop: knows which containers are owned, puts the chosen one on the table, and sells it.
class LiquidFactory : public Component {
public:
    static constexpr std::string_view ActiveLiquidIndexKey = "liquid_index_key";

    Ref<Transform> containerHolder;  ///< The parent of the container in play.
    Ref<LiquidObjectItems::LiquidObject> liquidObject;
    Ref<EffectorObject> effectorObject;
    std::vector<LiquidItemProp> liquidItemProps;
    std::vector<Ref<UiLiquidItem>> uiLiquidItems;  ///< One for each entry, in the same order.

    int ActiveLiquidItemIndex() const { return _activeLiquidItemIndex; }

    /// Puts an entry in play, which also makes it owned, and saves both. Does nothing unless `reset`.
    /// `start` says that there is no level yet.
    void SetActiveLiquidObjectItem(bool start, int index, bool reset);

    /// Puts an owned entry in play, or buys one that is not owned if the money is there.
    /// `purchasedEvent` runs only after a purchase.
    void NewLiquidObjectIsOpening(PurchaseStatus purchaseStatus, int index,
                                  const std::function<void()>& purchasedEvent);

    void SellLiquidObject();

    /// Dims the entries that the player cannot afford.
    void OpenedItemPanel();

    /// Numbers the entries by their position.
    void SetPropIndexes();

    void ColorManager_ActiveColorIsChange(ColorType colorType);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void LoadSavedState();
    void SetLiquidObjectPurchaseStatus();

    int _activeLiquidItemIndex = 0;
    LiquidItemStatusProp _liquidItemStatusProp;
    Ref<SceneObject> _activeContainerProto;
};

}  // namespace Game::Scripts::Mixora::LiquidArea
