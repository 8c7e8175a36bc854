#pragma once

#include <string>
#include <string_view>

#include "platform/scene/scene_object.h"
#include "platform/ui/text_style.h"

namespace Platform {

/// Text that stands in the scene, aligned on its transform and read from its -z side. It needs no
/// canvas. The host finds those that show in `Roster<WorldText>`.
class WorldText : public Component {
public:
    TextStyle style{.size = 0.5f};  ///< In world units.
    Color color = Color::White();
    bool facesCamera = true;  ///< Drawn square to the camera, whatever its rotation.

    const std::string& GetText() const { return _text; }
    /// Allocates only for a text longer than any before it.
    void SetText(std::string_view text) { _text.assign(text); }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string _text;
};

}  // namespace Platform
