#pragma once

#include <string_view>

#include "framework/prelude.h"
#include "platform/graphics/renderer.h"

/// Colours the renderer on its object without touching the material that it shares with others.
class PropertyBlockColorSetter : public Platform::Component {
public:
    static constexpr std::string_view strMainColor = "_BaseColor";

    // Colors
    Platform::Color debugColor = Platform::Color::White();  ///< Applied at the start.
    Platform::Color debugHighlightColor;
    Platform::Color debugShadowColor;

    int chosenColorIndex = 0;
    Platform::Ref<Platform::Renderer> rend;
    Platform::Color rimColor;
    Platform::Color highlightColor;
    Platform::Color shadowColor;

    Platform::Color mainColor() const { return _mainCol; }
    /// Applies it at once.
    void SetMainColor(Platform::Color color);

    /// Applies `debugColor`: call it after changing that.
    void OnThemeSet() { SetMainColor(debugColor); }

    /// Replaces every override that the renderer had.
    void SetNewColorToMeshRenderersPropertyBlock();

    /// Only the main colour is applied, so this does nothing.
    void GetAndSetOtherColors() {}

private:
    void OnCreate() override;
    void OnStart() override { OnThemeSet(); }

    Platform::Color _mainCol;
};
