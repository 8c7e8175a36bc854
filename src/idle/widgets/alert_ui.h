#pragma once

#include <optional>
#include <string_view>

#include "framework/prelude.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace OvridGame::IdleSystem::UIElements {

/// A label that pops out from its place of rest, and shrinks back into it.
class AlertUI : public Component {
public:
    Ref<RectTransform> content;
    Ref<Text> glyphLine;  ///< Emptied at the start.
    Vec3 offset;          ///< From rest to shown, in the space of the content's parent.
    float showDuration = 0.75f;
    float hideDuration = 0.75f;

    /// Does nothing until an earlier hide has run to its end.
    void Show();
    void Show(std::string_view text);
    void Hide();

private:
    void OnCreate() override;
    void OnStart() override { SetText({}); }

    void SetText(std::string_view text) { glyphLine->SetText(text); }
    void FinishHiding();

    Vec3 _orjPosition;
    Vec3 _orjScale;
    std::optional<Vec3> _restPosition;  ///< Local; known once the content has been laid out.
    bool _isHiding = false;
};

}  // namespace OvridGame::IdleSystem::UIElements
