/*
 * Turns touches and the mouse into presses, drags, releases and clicks on the widgets of screen
 * canvases. `PointerStep` calls `Process` on one event system each frame, and a press recorded by
 * `Begin` is what `Move` and `End` look up by pointer. Handlers may destroy widgets or disable the
 * event system, so a press is recorded before its handlers run and removed before the release is
 * sent.
 */
#include "platform/ui/event_system.h"

#include <limits>

#include "platform/core/roster.h"
#include "platform/ui/canvas.h"

namespace Platform {

/// Runs the event system that is at work, once a frame.
class PointerStep : public Service {
public:
    static constexpr FramePhase Phase = FramePhase::Pointer;

    std::vector<Ref<EventSystem>> enabled;

    void Step() override {
        // The one enabled longest is at work; the others wait until it is disabled.
        if (!enabled.empty()) enabled.front()->Process();
    }
};

namespace {

// An id for the mouse, far from ordinary finger ids, so that both can share `_presses`.
constexpr int Mouse = std::numeric_limits<int>::min();

Ref<Selectable> TopmostAt(const SceneObject& object, Vec2 canvasPoint) {
    if (!object.IsActiveInHierarchy()) return {};
    const auto children = object.transform.Children();
    // Later siblings are drawn over earlier ones and children over their parent, so the search
    // runs backwards and tries the object itself last.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const auto found = TopmostAt((*child)->Owner(), canvasPoint)) return found;
    }
    const auto selectable = object.Get<Selectable>();
    // A widget that can't be used does not block the pointer: the search goes on to what lies
    // beneath it.
    if (!selectable || !selectable->IsEnabled() || !selectable->interactable) return {};
    const auto rect = object.Get<RectTransform>();
    return rect && rect->Contains(canvasPoint) ? selectable : nullptr;
}

template <class Handler>
void Send(const Selectable& widget, void (Handler::*call)(const PointerEvent&), const PointerEvent& event,
          Search search = Search::ActiveOnly) {
    widget.Owner().Dispatch<Handler>(
        [&](Handler& handler, const Component& component) {
            if (component.IsEnabled()) (handler.*call)(event);
        },
        search);
}

}  // namespace

Ref<EventSystem> EventSystem::Current() {
    const auto& enabled = Services::Get<PointerStep>().enabled;
    return enabled.empty() ? nullptr : enabled.front();
}

Ref<Selectable> EventSystem::WidgetAt(Vec2 pixels) {
    Ref<Selectable> topmost;
    Services::Get<Roster<Canvas>>().ForEach([&](const Canvas& canvas) {
        if (canvas.space != Canvas::Space::Screen) return;
        // Each hit replaces the one before, so the last canvas in the roster with a widget there
        // wins.
        if (const auto found = TopmostAt(canvas.Owner(), Canvas::FromPixels(pixels))) topmost = found;
    });
    return topmost;
}

bool EventSystem::IsWidgetSelected() const {
    return _selected && _selected->Get<RectTransform>();
}

void EventSystem::OnEnable() {
    Services::Get<PointerStep>().enabled.emplace_back(*this);
}

void EventSystem::OnDisable() {
    // Taken out first, so handlers of the releases below no longer find this as the current
    // system. Each press still gets its release, but no click.
    std::erase(Services::Get<PointerStep>().enabled, Ref<EventSystem>(*this));
    while (!_presses.empty()) End(_presses.back().pointer, _presses.back().position, false);
}

void EventSystem::Process() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) Begin(touch.fingerId, touch.position);
        // Comes before `End`, so a finger that moved and lifted in one frame still sends its last
        // drag. Right after `Begin` the position is unchanged and nothing is sent.
        Move(touch.fingerId, touch.position);
        // A touch that is over without having ended normally releases its widget but does not
        // click.
        if (touch.IsOver()) End(touch.fingerId, touch.position, touch.phase == TouchPhase::Ended);
    }

    // The first finger shows up as the mouse too, and must not press twice.
    const ButtonState button = Input::MouseButton(0);
    if (button.pressed && Input::Touches().empty()) Begin(Mouse, Input::MousePosition());
    Move(Mouse, Input::MousePosition());
    // Runs in each frame without the button held; with no mouse press recorded, `End` returns at
    // once.
    if (!button.held) End(Mouse, Input::MousePosition(), true);
}

void EventSystem::Begin(int pointer, Vec2 position) {
    const Ref<Selectable> widget = WidgetAt(position);
    // Changes with each press, even one on a widget already held; a press on empty space clears
    // the selection.
    _selected = widget && widget->takesSelection ? &widget->Owner() : nullptr;

    // A widget follows one finger at a time, so that its presses and releases come in pairs.
    if (!widget || widget->IsPressed()) return;
    widget->SetPressed(true);
    _presses.push_back({pointer, widget, position});
    Send(*widget, &IPointerDownHandler::OnPointerDown, {position});
}

void EventSystem::Move(int pointer, Vec2 position) {
    const auto press = std::ranges::find(_presses, pointer, &Press::pointer);
    if (press == _presses.end() || press->position == position || !press->widget) return;
    // Stores the new position and measures from the old: from (10, 10) to (14, 10) the delta is
    // (4, 0).
    const Vec2 delta = position - std::exchange(press->position, position);
    Send(*press->widget, &IPointerDragHandler::OnPointerDrag, {position, delta});
}

void EventSystem::End(int pointer, Vec2 position, bool mayClick) {
    const auto press = std::ranges::find(_presses, pointer, &Press::pointer);
    if (press == _presses.end()) return;
    // Copied out because the erased entry is gone before the handlers run, and they may change
    // `_presses` themselves.
    const Ref<Selectable> widget = press->widget;
    _presses.erase(press);
    if (!widget) return;

    widget->SetPressed(false);
    // Includes inactive objects, so a widget hidden during the press still hears of its release.
    Send(*widget, &IPointerUpHandler::OnPointerUp, {position}, Search::IncludeInactive);
    // Tested again because the release handler may have destroyed the widget. The click also needs
    // the pointer to lift over the same topmost widget it pressed.
    if (mayClick && widget && WidgetAt(position) == widget) {
        Send(*widget, &IPointerClickHandler::OnPointerClick, {position});
    }
}

}  // namespace Platform
