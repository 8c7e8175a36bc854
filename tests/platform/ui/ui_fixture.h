#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "support/widgets.h"

namespace Testing {

/// A screen canvas and an event system.
class UiTest : public GameTest {
protected:
    /// A live widget at an offset from its anchors, y up.
    static SceneObject& AddRect(SceneObject& parent, std::string name, Vec2 offset, Vec2 size,
                                Anchors anchors = {}) {
        const auto build = [&](SceneObject& widget) {
            widget.transform.SetLocalPosition(Vec3(offset, 0.0f));
            auto& rect = widget.Add<RectTransform>();
            rect.size = size;
            rect.anchors = anchors;
        };
        return Instantiate(std::move(name), build, parent.transform);
    }

    Ref<EventSystem> events = Spawn<EventSystem>();
    SceneObject& canvas = Spawn<Canvas>()->Owner();
};

}  // namespace Testing
