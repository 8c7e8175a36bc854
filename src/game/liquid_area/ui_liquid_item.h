#pragma once

#include "game/liquid_area/liquid_item_prop.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game::Scripts::Mixora::LiquidArea {

class LiquidFactory;

/// The widget of one entry of the container shop.
class UiLiquidItem : public Component {
public:
    /// The widget that carries the selection mark.
    static inline Ref<UiLiquidItem> ActiveBucketCard;

    TypeOfSale typeOfSale = TypeOfSale::Rw;
    Ref<Image> liquidImage;
    Ref<Text> priceText;
    Ref<SceneObject> priceAndRwContents;  ///< Covers an entry that is out of reach; taps are then ignored.
    Ref<SceneObject> rwObject;            ///< Marks a free entry.
    Ref<SceneObject> priceObject;         ///< Shown until the entry is owned.
    Ref<SceneObject> selectObject;
    Ref<SceneObject> blackOpacity;  ///< Dims an entry that costs too much; taps are then ignored.

    /// `index` is the active colour type. The widget whose place among its siblings is
    /// `activeLiquidObjectIndex` takes the selection mark.
    void Initiation(LiquidFactory& liquidFactory, const LiquidItemProp& liquidItemProp, int index,
                    int activeLiquidObjectIndex);

    /// Each colour type up to `index` brings three entries within reach.
    void UpdateContent(int index);
    void CheckBuyableState();

    void OnClickLiquidItemButton();

private:
    void SetItemContents();
    void Select();
    void OnPurchased();

    Ref<LiquidObjectItem> _liquidObjectItem;
    PurchaseStatus _purchaseStatus = PurchaseStatus::UnPurchased;
    int _price = 0;
    int _index = 0;
    Ref<LiquidFactory> _liquidFactory;
};

}  // namespace Game::Scripts::Mixora::LiquidArea
