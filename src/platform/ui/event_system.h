#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/ui/selectable.h"

namespace Platform {

/// Hands the mouse and every finger to the widgets, before the frame's `Update`. A press on a
/// `Selectable` selects it; a press anywhere else clears the selection. A scene needs one for its widgets
/// to answer; of several, the one enabled first does the work.
class EventSystem : public Component {
public:
    /// The one at work, or none.
    static Ref<EventSystem> Current();

    /// The topmost widget that takes the pointer at these pixels, or none.
    static Ref<Selectable> WidgetAt(Vec2 pixels);

    /// The object of the widget that was pressed last, or none.
    Ref<SceneObject> CurrentSelected() const { return _selected; }

    /// Tells a press on the interface from one on the scene.
    bool IsWidgetSelected() const;

private:
    friend class PointerStep;

    struct Press {
        int pointer;
        Ref<Selectable> widget;
        Vec2 position;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Process();
    void Begin(int pointer, Vec2 position);
    void Move(int pointer, Vec2 position);
    void End(int pointer, Vec2 position, bool mayClick);

    Ref<SceneObject> _selected;
    std::vector<Press> _presses;
};

}  // namespace Platform
