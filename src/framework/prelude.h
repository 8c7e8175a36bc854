#pragma once

// What nearly every component above the engine layer needs, with `Platform` opened inside the game's
// own namespaces so that they can say `Ref<Transform>`.

#include "platform/assets/asset.h"
#include "platform/core/callbacks.h"
#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

namespace OvridGame {
using namespace Platform;
}
namespace Game {
using namespace Platform;
}
namespace Content {
using namespace Platform;
}
