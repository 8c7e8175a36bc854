/*
 * Keeps the options and the chosen position, and shows them as rows while the list is open. Rows
 * are built anew at each opening, so a change of options closes the list first.
 */
#include "platform/ui/dropdown.h"

#include "platform/ui/event_system.h"

namespace Platform {

void Dropdown::ClearOptions() {
    Close();
    _options.clear();
    SetValue(0);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    Close();
    _options.insert(_options.end(), options.begin(), options.end());
    // The position stays, but the caption may need the text of an option that has just arrived.
    SetValue(_value);
}

void Dropdown::SetValue(int value) {
    // The lower bound comes last, so with no options the upper bound of -1 still gives 0.
    _value = std::max(0, std::min(value, static_cast<int>(_options.size()) - 1));
    if (caption) caption->SetText(_options.empty() ? "" : _options[static_cast<std::size_t>(_value)]);
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    list->IsActive() ? Close() : Open();
}

void Dropdown::Update() {
    if (!list->IsActive()) return;
    const Ref<EventSystem> events = EventSystem::Current();
    const Ref<SceneObject> selected = events ? events->CurrentSelected() : nullptr;
    // A tap on a row selects something inside this dropdown and keeps the list open for the click;
    // selecting anything else, or nothing, closes it.
    if (!selected || selected->GetInParent<Dropdown>().Get() != this) Close();
}

void Dropdown::Open() {
    while (list->transform.ChildCount() > 0) list->transform.Child(0).Owner().DestroyNow();
    for (int index = 0; const std::string& option : _options) {
        buildRow(*list, index, option).onClick.Add(*this, [this, index] {
            SetValue(index);
            // Hides the rows without destroying them, so the button whose click is running
            // outlives its own callback; the next `Open` removes it.
            Close();
        });
        ++index;
    }
    list->SetActive(true);
}

void Dropdown::Close() {
    if (list) list->SetActive(false);
}

}  // namespace Platform
