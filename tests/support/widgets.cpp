/*
 * Finds widgets by name in the live scene and works them with the pointer. A name is resolved to
 * an object, its position to pixels, and the press goes through `TestGame`, so it lands on
 * whatever the event system has at that point. The helpers check beforehand that this is the
 * widget meant.
 */
#include "support/widgets.h"

#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace Testing {
namespace {

// Searches depth first. For "SpeedCard/Price", an object named "SpeedCard" has its descendants
// searched for "Price", at any depth; any other object passes the whole path on to its children.
Ref<SceneObject> Lookup(std::span<Transform* const> objects, std::string_view path, Search search) {
    const std::size_t slash = path.find('/');
    for (const Transform* transform : objects) {
        SceneObject& object = transform->Owner();
        // Skips the object with all below it, since a child of an inactive object doesn't show
        // either.
        if (search == Search::ActiveOnly && !object.IsActive()) continue;
        const bool matches = object.Name() == path.substr(0, slash);
        if (matches && slash == path.npos) return object;
        const std::string_view rest = matches ? path.substr(slash + 1) : path;
        if (const auto found = Lookup(transform->Children(), rest, search)) return found;
    }
    return {};
}

bool IsWithin(const Transform& inner, const Transform& outer) {
    return &inner == &outer || (inner.Parent() && IsWithin(*inner.Parent(), outer));
}

}  // namespace

// Moves the origin from the top left to the centre and turns y upwards: in the 540 x 960 layout,
// (52, 200) becomes (-218, 280).
Vec2 LayoutPoint(float x, float y) {
    const Vec2 half = Canvas::ReferenceSize * 0.5f;
    return Canvas::ToPixels({x - half.x, half.y - y});
}

// The first pass covers the whole scene, so a hidden widget is returned only when no active one
// fits.
SceneObject& Widget(std::string_view name) {
    for (const Search search : {Search::ActiveOnly, Search::IncludeInactive}) {
        if (const auto found = Lookup(Services::Get<World>().Roots(), name, search)) return *found;
    }
    throw std::invalid_argument(fmt::format("There is no widget \"{}\"", name));
}

bool IsShown(std::string_view name) {
    return Widget(name).IsActiveInHierarchy();
}

Vec2 CentreOf(std::string_view name) {
    return Canvas::ToPixels(Vec2(Widget(name).transform.Position()));
}

std::string TextOf(std::string_view name) {
    const SceneObject& widget = Widget(name);
    const Ref<Text> shown = widget.GetInChildren<Text>();
    return (shown ? shown : widget.GetInChildren<Text>(Search::IncludeInactive))->GetText();
}

std::string WidgetNameAt(Vec2 pixels) {
    const Ref<Selectable> widget = EventSystem::WidgetAt(pixels);
    return widget ? std::string(widget->Name()) : "";
}

// A failed check is recorded but doesn't stop the press, so the caller's later release still has
// its pair.
void PressWidget(TestGame& game, std::string_view name) {
    const Vec2 centre = CentreOf(name);
    const Ref<Selectable> target = EventSystem::WidgetAt(centre);
    if (!IsShown(name)) {
        ADD_FAILURE() << name << " is hidden";
    } else if (!target || !IsWithin(target->GetTransform(), Widget(name).transform)) {
        ADD_FAILURE() << "A press on " << name << " lands on \"" << WidgetNameAt(centre) << '"';
    }
    game.Press(centre);
}

void TapWidget(TestGame& game, std::string_view name) {
    PressWidget(game, name);
    game.Release();
}

void HoldWidget(TestGame& game, std::string_view name, float seconds) {
    PressWidget(game, name);
    game.Wait(seconds);
    game.Release();
}

}  // namespace Testing
