#pragma once

#include "examples/prelude.h"
#include "platform/application.h"

namespace Examples {

/// The idle module in one small yard: collect drops from the ground and from a pump, pay them into a
/// building site, and feed the press that rises there, which turns them into coins.
///
/// Scene 0 holds the `IdleInventory` and loads scene 1, the yard. Any idle world needs that order: its
/// buildings read the inventory as they are created, so it must have loaded its save by then.
Project YardProject();

}  // namespace Examples
