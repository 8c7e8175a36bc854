/*
 * Links a panel to the panels directly above and below it in the scene tree, and shows or hides
 * its whole object.
 */
#include "ui/panels/panel.h"

namespace Game::Scripts::UI {

void Panel::OnStart() {
    children.clear();
    for (const Transform* child : GetTransform().Children()) {
        // Children that carry no panel are skipped, and their own children are not searched.
        if (const Ref<Panel> panel = child->Owner().Get<Panel>()) children.push_back(panel);
    }
    const Ref<Transform> above = GetTransform().Parent();
    parent = above ? above->Owner().Get<Panel>() : nullptr;
}

void Panel::Display() {
    Owner().SetActive(true);
}

void Panel::Hide() {
    Owner().SetActive(false);
}

}  // namespace Game::Scripts::UI
