/*
 * Keeps what is typed in a draft apart from the text, and shows the draft until the edit ends. A
 * change is stored as the text before the listeners hear of it, so one that replaces the text is
 * not overwritten.
 */
#include "platform/ui/input_field.h"

#include "platform/input/input.h"
#include "platform/text/utf8.h"

namespace Platform {

void InputField::SetText(std::string_view text) {
    _text = text;
    Show();
}

void InputField::OnPointerDown(const PointerEvent& /*event*/) {
    // A second press during an edit must not reset the draft.
    if (std::exchange(_isEditing, true)) return;
    _draft = _text;
    Show();
}

void InputField::Update() {
    if (!_isEditing) return;
    if (!IsSelected() || Input::KeyState(Key::Enter).pressed || Input::KeyState(Key::Escape).pressed) {
        return EndEdit();
    }

    const bool erases = Input::KeyState(Key::Backspace).pressed && !_draft.empty();
    if (!erases && Input::TypedText().empty()) return;
    if (erases) Utf8::RemoveLastCharacter(_draft);
    _draft += Input::TypedText();
    SetText(_draft);
    onValueChanged.Invoke(_draft);
}

void InputField::EndEdit() {
    _isEditing = false;
    Show();
}

void InputField::Show() {
    if (label) label->SetText(_isEditing ? _draft + '|' : _text);
}

}  // namespace Platform
