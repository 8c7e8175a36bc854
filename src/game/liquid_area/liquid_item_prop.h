#pragma once

#include "game/liquid_area/liquid_object_item.h"
#include "services/saved_records.h"

namespace Game::Scripts::Mixora::LiquidArea {

enum class TypeOfSale {
    Rw,        ///< Free.
    Currency,  ///< Bought with money.
};

/// One entry of the container shop.
struct LiquidItemProp {
    Ref<LiquidObjectItem> liquidObjectItem;
    PurchaseStatus purchaseStatus = PurchaseStatus::UnPurchased;  ///< As saved when the shop was created.
    TypeOfSale typeOfSale = TypeOfSale::Rw;
    int price = 0;
    int index = 0;  ///< Its position in the shop.

    bool TypeOfSaleEqualsCurrency() const { return typeOfSale == TypeOfSale::Currency; }
};

}  // namespace Game::Scripts::Mixora::LiquidArea
