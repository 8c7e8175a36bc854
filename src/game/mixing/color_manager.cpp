/*
 * Keeps the active colour type and sells the step to the next one. OnStart loads the saved type
 * and sets up the button; NextColor then takes the money, reports the sale, advances the index,
 * saves it and tells the listeners and panels. The index and the _completion flag belong together:
 * whatever changes the index must refresh the flag before the price or the button is read, as both
 * rely on it.
 */
#include "game/mixing/color_manager.h"

#include <algorithm>

#include "game/levels/level_manager.h"
#include "game/mixing/pigment_ray.h"
#include "platform/core/log.h"
#include "services/analytics_manager.h"
#include "services/collectible_manager.h"
#include "services/save_data.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/menu_manager.h"
#include "ui/panels/my_color_panel.h"

namespace Game::Scripts::Mixora {

using namespace OvridGame::Managers;
using OvridGame::Levels::LevelManager;

namespace {

constexpr int LastColorType = static_cast<int>(Enums::Entries<ColorType>.size()) - 1;

void ReportPurchase(ColorType opened) {
    // The type before the opened one counts as completed, so opening type 3 reports type 2. The
    // first type has no predecessor and must not be passed in.
    const auto completed = static_cast<ColorType>(static_cast<int>(opened) - 1);
    const std::string ring = LevelManager::Instance().CurrentLevel()->pigmentRay->GetPigmentIndex();
    AnalyticsManager::Instance().SendEvent(Enums::ToString(opened) + "_is_opened",
                                           {{Enums::ToString(completed) + "_is_completed", ring}});
}

}  // namespace

void ColorManager::OnStart() {
    _activeColorIndex = GetActiveColorType();
    _completion = _activeColorIndex == LastColorType;
    SetNextColorButtonContent();
}

int ColorManager::ActiveColorPrice() const {
    // The check comes before the lookup, so the last type needs no entry in colorProb.
    return _completion ? 0 : colorProb.at(_activeColorIndex).price;
}

int ColorManager::TotalColorCount() const {
    return static_cast<int>(colors->colorItems.at(_activeColorIndex).paintColor.size());
}

Color ColorManager::GetColorRGB(ColorType colorType, int colorIndex) const {
    return colors->colorItems.at(static_cast<int>(colorType)).paintColor.at(colorIndex);
}

Color ColorManager::GetColorRGB(int colorIndex) const {
    return GetColorRGB(static_cast<ColorType>(_activeColorIndex), colorIndex);
}

int ColorManager::GetActiveColorType() {
    const int saved = SaveData::Instance().GetColorType(ActiveColorTypeKey, StartColorTypeIndex);
    // With a last type of 5, a saved 9 becomes 5 and a saved -1 becomes 0. The save itself is not
    // rewritten here.
    const int nearest = std::clamp(saved, 0, LastColorType);
    if (nearest != saved) Log::Warning("The saved colour type {} does not exist; using {}", saved, nearest);
    return nearest;
}

void ColorManager::SetActiveColorTypeColor() {
    SaveData::Instance().SetColorType(ActiveColorTypeKey, _activeColorIndex);
    _completion = _activeColorIndex == LastColorType;
}

void ColorManager::SetNextColorButtonContent() const {
    UI::GamePanel& panel = *MenuManager::Instance().GamePanel();
    if (_completion) {
        panel.CloseColorContent();
    } else {
        panel.SetNextColorContent(nullptr, ActiveColorPrice());
    }
}

void ColorManager::NextColor() {
    if (_completion) return;
    // A missing entry throws here, before any money is taken. The report names the type held by
    // the offer, while the new active type comes from the index; the two agree when entry i holds
    // type i + 1.
    const ColorProb& offer = colorProb.at(_activeColorIndex);
    CollectibleManager::Instance().RemoveAmount(offer.price, CollectibleItem::Type::Money);
    ReportPurchase(offer.colorType);

    ++_activeColorIndex;
    SetActiveColorTypeColor();
    SetNextColorButtonContent();
    // Listeners are told only after the index, the save and the button have moved on, so they can
    // already read the new type's values.
    OnActiveColorIsChange(static_cast<ColorType>(_activeColorIndex));
    MenuManager::Instance().MyColorPanel()->CheckNewPaint(0);
}

void ColorManager::OnActiveColorIsChange(ColorType obj) {
    ActiveColorIsChange.Invoke(obj);
}

}  // namespace Game::Scripts::Mixora
