/*
 * Recolours the bands from the ring's pigments, but only when Refresh runs, so a change on the
 * ring shows after the next call.
 */
#include "content/levels/dressing/hub_bands.h"

#include <algorithm>

#include "game/mixing/color_manager.h"
#include "game/mixing/pigment.h"

namespace Content {

using namespace Game::Scripts::Mixora;

void HubBands::Refresh() {
    constexpr float FaintShare = 0.5f;
    const ColorManager& colors = ColorManager::Instance();
    for (int band = 0; band < std::ssize(materials); ++band) {
        // Bands past the last colour share its level: with 5 colours, bands 3 and 4 both take
        // level 4.
        const int level = std::min(band + 1, colors.TotalColorCount() - 1);
        const bool isOnRing = std::ranges::any_of(ring->Pigments(), [level](const Ref<Pigment>& pigment) {
            return pigment->ColorIndex() == level;
        });
        materials[band]->SetMainColor(
            Lerp(colors.GetColorRGB(0), colors.GetColorRGB(level), isOnRing ? 1.0f : FaintShare));
    }
}

}  // namespace Content
