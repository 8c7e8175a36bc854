#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "framework/utilities/discovered_colors.h"
#include "ui/panels/panel.h"

namespace Game::Scripts::Mixora::LiquidArea {
class BucketCard;
}

namespace Game::Scripts::UI {

class PigmentCard;

/// The colour collection: every shade the player has made, in the order found. The k-th of them unlocks
/// card k of the collection and card k of the liquid area. Its object must start active.
class MyColorPanel : public Panel {
public:
    static constexpr std::string_view ActivePigmentIndexKey = "ActivePigmentIndex";

    DiscoveredColors discoveredColors;  ///< Loaded when the panel is created.
    std::vector<Ref<PigmentCard>> pigmentCards;
    std::vector<Ref<Mixora::LiquidArea::BucketCard>> bucketCards;
    Ref<SceneObject> colorPanel;     ///< The view of the collection.
    Ref<SceneObject> myColorButton;  ///< Opens it.

    /// Records and saves this shade of the active colour type, unless it is known already.
    void CheckNewPaint(int colorIndex);
    /// Unlocks the cards of the newest colour.
    void UnlockNewItem();

    void OnClickMyColorsButton();
    void OnClickCloseMyColorButton();

    // The button that opens the collection.
    void HidePanelItems();
    void DisplayPanelItems();

private:
    void OnCreate() override;

    void UnlockCards(std::size_t position);
};

}  // namespace Game::Scripts::UI
