#pragma once

#include <string>
#include <string_view>

#include "content/screens/kit/theme.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The pieces that screens are made of. Each adds one named widget as the last child of `parent`.
namespace Content {

/// Where a widget goes in its parent.
struct Frame {
    Vec2 offset;  ///< Of its centre from its anchors, y up.
    Vec2 size;
    Anchors anchors;
};

/// What a widget keeps to on a screen that is taller than the layout.
enum class Edge { Top, Middle, Bottom };

/// Centred on (x, y) of the 540 x 960 layout, counted from its top left. The parent fills the screen.
Frame OnScreen(Edge edge, float x, float y, float width, float height);
/// Centred `x` to the right of the parent's centre and `y` below it.
Frame At(float x, float y, float width, float height);
/// The whole parent, less a margin on every side.
Frame Whole(float margin = 0.0f);

/// A screen canvas at the root of the scene.
SceneObject& AddCanvas(Scene& scene);
/// A scene whose widgets are to answer the pointer needs one.
void AddEventSystem(Scene& scene);

/// An empty rectangle: a holder for other widgets, or for a component.
SceneObject& AddWidget(SceneObject& parent, std::string name, const Frame& frame = Whole());
Image& AddShape(SceneObject& parent, std::string name, const Frame& frame, const Shape& shape);

/// The drawing `assets/icons/<icon>.svg`.
Sprite& IconSprite(std::string_view icon);
/// That drawing, in a square of `size` placed as `At` does.
Image& AddIcon(SceneObject& parent, std::string_view icon, float x, float y, float size);

Text& AddLabel(SceneObject& parent, std::string name, const Frame& frame, std::string_view text, float size,
               Color color = Theme::Ink);
/// White letters with an outline, to stand on a face of that tone; plain ink on a white one.
Text& AddCaption(SceneObject& parent, std::string name, const Frame& frame, std::string_view text, float size,
                 const Theme::Tone& tone);

/// A bare button; its face is the `Image` on the same object.
Button& AddButton(SceneObject& parent, std::string name, const Frame& frame, const Shape& shape);
Button& AddTextButton(SceneObject& parent, std::string name, const Frame& frame, const Theme::Tone& tone,
                      std::string_view text, float textSize = 28.0f);
Button& AddIconButton(SceneObject& parent, std::string name, const Frame& frame, const Theme::Tone& tone,
                      std::string_view icon);

// The parts of a panel, in the order they are added. The parent fills the screen.

/// Dims the screen and takes every press that misses the panel's controls.
Image& AddBackdrop(SceneObject& parent, std::string name);
/// The sheet of paper, with a title tab on its top edge.
SceneObject& AddSheet(SceneObject& parent, std::string name, const Frame& frame, std::string_view title);
/// The round red button, centred on (x, y) of the layout.
Button& AddCloseButton(SceneObject& parent, std::string name, float x = 486.0f, float y = 140.0f);

}  // namespace Content
