/*
 * Registers build functions under path names. The three levels share one recipe and differ only in
 * the function that builds their scenery.
 */
#include "content/levels/level_templates.h"

#include <string>
#include <utility>

#include "content/levels/level_root.h"
#include "content/levels/scenery.h"
#include "content/levels/works/drop.h"
#include "content/levels/works/income_text.h"
#include "content/levels/works/paint_works.h"
#include "platform/scene/template.h"

namespace Content {
namespace {

void AddLevelTemplate(std::string path, void (*buildScenery)(SceneObject&)) {
    // The function pointer is captured by value, so the lambda stays valid after this call
    // returns.
    AddTemplate(std::move(path), [buildScenery](SceneObject& root) {
        // The works need the Level that AddLevel returns, so it has to exist first.
        BuildPaintWorks(AddLevel(root));
        buildScenery(root.AddChild("Scenery"));
    });
}

}  // namespace

void AddLevelTemplates() {
    AddLevelTemplate("Levels/Workshop", BuildWorkshopScenery);
    AddLevelTemplate("Levels/Rooftop", BuildRooftopScenery);
    AddLevelTemplate("Levels/Seaside", BuildSeasideScenery);
    AddTemplate("Pools/Drip", BuildDrop);
    AddTemplate("Pools/VirtualFeedback", BuildIncomeText);
}

}  // namespace Content
