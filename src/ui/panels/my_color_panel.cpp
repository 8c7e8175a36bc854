/*
 * Keeps the list of shades the player has made and unlocks cards by position in that list.
 * Creation loads the saved list and replays it through `UnlockCards`; a newly made shade is
 * appended, saved and then sent down the same path. Position alone picks the card, so reordering
 * or removing entries would move shades to other cards. The remaining methods swap the collection
 * view with its button.
 */
#include "ui/panels/my_color_panel.h"

#include <algorithm>
#include <iterator>

#include "game/liquid_area/bucket_card.h"
#include "game/mixing/color_manager.h"
#include "platform/core/log.h"
#include "services/json_save.h"
#include "ui/panels/fill_liquid_panel.h"
#include "ui/panels/menu_manager.h"
#include "ui/panels/pigment_card.h"

namespace Game::Scripts::UI {

using namespace OvridGame::Managers;
using Mixora::ColorManager;

namespace {

// The type is checked first because it selects the list that bounds the shade's index.
// `std::ssize` is signed, so a negative index compares correctly.
bool IsInCatalogue(const ColorProp& shade) {
    const auto& items = ColorManager::Instance().colors->colorItems;
    const int type = static_cast<int>(shade.colorType);
    if (type < 0 || type >= std::ssize(items)) return false;
    return shade.colorIndex >= 0 && shade.colorIndex < std::ssize(items[type].paintColor);
}

}  // namespace

void MyColorPanel::OnCreate() {
    discoveredColors = JSonSave::ReadDiscoveredColors();
    for (std::size_t i = 0; i < discoveredColors.colorProps.size(); ++i) UnlockCards(i);
}

void MyColorPanel::CheckNewPaint(int colorIndex) {
    const ColorProp shade{static_cast<Mixora::ColorType>(ColorManager::Instance().ActiveColorIndex()),
                          colorIndex};
    auto& known = discoveredColors.colorProps;
    if (std::ranges::find(known, shade) != known.end()) return;
    known.push_back(shade);
    JSonSave::SaveDiscoveredColors(discoveredColors);
    // Relies on the push above: the newest shade is taken from the back of the list.
    UnlockNewItem();
}

void MyColorPanel::UnlockNewItem() {
    // The list must not be empty: size 0 would wrap to a huge position and `at` would throw.
    UnlockCards(discoveredColors.colorProps.size() - 1);
}

void MyColorPanel::UnlockCards(std::size_t position) {
    const ColorProp& shade = discoveredColors.colorProps.at(position);
    if (!IsInCatalogue(shade)) {
        Log::Warning("The catalogue has no shade {} of colour type {}; it unlocks no card", shade.colorIndex,
                     static_cast<int>(shade.colorType));
        // The entry still keeps its place in the list, so the shades after it stay with their own
        // cards.
        return;
    }
    // The two card lists may differ in length, so each is checked by itself; a shade beyond both
    // stays recorded without a card.
    if (position < pigmentCards.size()) pigmentCards[position]->UnLock(shade);
    if (position < bucketCards.size()) bucketCards[position]->UnLock(shade);
}

void MyColorPanel::OnClickMyColorsButton() {
    colorPanel->SetActive(true);
    myColorButton->SetActive(false);
    MenuManager::Instance().FillLiquidPanel()->HidePanelItems();
}

void MyColorPanel::OnClickCloseMyColorButton() {
    colorPanel->SetActive(false);
    myColorButton->SetActive(true);
    MenuManager::Instance().FillLiquidPanel()->DisplayPanelItems();
}

void MyColorPanel::HidePanelItems() {
    myColorButton->SetActive(false);
}

void MyColorPanel::DisplayPanelItems() {
    myColorButton->SetActive(true);
}

}  // namespace Game::Scripts::UI
