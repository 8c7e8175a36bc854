#pragma once

#include "framework/prelude.h"
#include "platform/scene/template.h"

namespace Content {

/// One pigment of the ring, with a model for each merge level.
Template& DispenserTemplate();

}  // namespace Content
