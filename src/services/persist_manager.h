#pragma once

#include <string_view>

#include "framework/core/singleton.h"
#include "framework/prelude.h"

namespace OvridGame::Managers {

/// The player's two switches. Both read as on until the manager has started; a change is saved at once.
class PersistManager : public Utilities::Singleton<PersistManager> {
public:
    static constexpr std::string_view SoundsEnabledKey = "SoundsEnabled";
    static constexpr std::string_view HapticsEnabledKey = "HapticsEnabled";

    bool SoundsEnabled() const { return _soundsEnabled; }
    void SetSoundsEnabled(bool value);

    bool HapticsEnabled() const { return _hapticsEnabled; }
    void SetHapticsEnabled(bool value);

private:
    void OnStart() override;

    bool _soundsEnabled = true;
    bool _hapticsEnabled = true;
};

}  // namespace OvridGame::Managers
