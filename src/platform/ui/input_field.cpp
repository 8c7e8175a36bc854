#include "platform/ui/input_field.h"

#include "platform/input/input.h"

namespace Platform {
namespace {

void RemoveLastCharacter(std::string& utf8) {
    while (!utf8.empty()) {
        const bool isContinuation = (static_cast<unsigned char>(utf8.back()) & 0xC0U) == 0x80U;
        utf8.pop_back();
        if (!isContinuation) return;
    }
}

}  // namespace

void InputField::SetText(std::string_view text) {
    _text = text;
    Show();
}

void InputField::OnPointerDown(const PointerEvent& /*event*/) {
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
    if (erases) RemoveLastCharacter(_draft);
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
