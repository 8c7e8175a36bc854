#pragma once

#include "framework/core/singleton.h"

namespace OvridGame::Managers {

/// Has no work yet: the game speaks one language.
class LanguageManager : public Utilities::Singleton<LanguageManager> {};

}  // namespace OvridGame::Managers
