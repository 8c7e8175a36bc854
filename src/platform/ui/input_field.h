#pragma once

#include <string>
#include <string_view>

#include "platform/core/callbacks.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Platform {

/// One line of text that takes the keyboard from a press on it until Enter, Escape or a press elsewhere.
class InputField : public Selectable, public IPointerDownHandler {
public:
    Ref<Text> label;                               ///< Shows the text, with a caret while it is edited.
    Callbacks<const std::string&> onValueChanged;  ///< After every change that the user makes.

    const std::string& GetText() const { return _text; }
    /// Raises nothing. During an edit it shows only once the edit ends, so that a listener that tidies
    /// the text ("1." to "1") does not get in the way of the typing.
    void SetText(std::string_view text);

private:
    void OnPointerDown(const PointerEvent& event) override;
    void Update() override;
    void OnDisable() override { EndEdit(); }
    void EndEdit();
    void Show();

    std::string _text;
    std::string _draft;  ///< What has been typed in the edit under way.
    bool _isEditing = false;
};

}  // namespace Platform
