#pragma once

#include "framework/variables/float_variable.h"
#include "framework/variables/variable_reference.h"

namespace OvridGame::VariablesReferences {

using FloatReference = VariableReference<float, FloatVariable>;

}  // namespace OvridGame::VariablesReferences
