#pragma once

#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/prelude.h"
#include "game/mixing/colors.h"

namespace Platform {
class Sprite;
}

namespace Game::Scripts::Mixora {

/// The offer of a colour type.
struct ColorProb {
    ColorType colorType = ColorType::Red;
    int price = 0;
    Ref<Sprite> colorImage;
};

/// Knows which colour type the works make, and sells the next one.
class ColorManager : public OvridGame::Utilities::Singleton<ColorManager> {
public:
    static constexpr std::string_view ActiveColorTypeKey = "ActiveColorType";
    static constexpr int StartColorTypeIndex = 0;

    /// Raised after a purchase, with the new type.
    static inline Callbacks<ColorType> ActiveColorIsChange;

    Ref<Colors> colors;
    std::vector<ColorProb> colorProb;  ///< Entry i is on offer while type i is active.

    int ActiveColorIndex() const { return _activeColorIndex; }
    /// The price of the next type; 0 when there is none.
    int ActiveColorPrice() const;
    /// The number of shades, and so of merge levels, of the active type.
    int TotalColorCount() const;

    /// Throws for a shade that the catalogue does not have.
    Color GetColorRGB(ColorType colorType, int colorIndex) const;
    Color GetColorRGB(int colorIndex) const;

    /// The saved type. One that does not exist is brought into range, with a warning.
    static int GetActiveColorType();
    /// Saves the active type.
    void SetActiveColorTypeColor();
    void SetNextColorButtonContent() const;

    /// Buys the next type, if there is one. Whoever offers it checks the money.
    void NextColor();

    static void OnActiveColorIsChange(ColorType obj);

private:
    void OnStart() override;

    int _activeColorIndex = StartColorTypeIndex;
    bool _completion = false;  ///< The last type is active.
};

}  // namespace Game::Scripts::Mixora
