#pragma once

#include "framework/prelude.h"

// The examples are content like the game's own, and are built from the same pieces.
namespace Examples {
using namespace Content;
}
