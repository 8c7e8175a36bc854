#pragma once

#include <string_view>

#include "framework/core/singleton.h"
#include "framework/prelude.h"
#include "platform/publisher/analytics.h"

namespace OvridGame::Managers {

/// Tells the publisher's analytics client what happens, with the level number that the player sees.
class AnalyticsManager : public Utilities::Singleton<AnalyticsManager> {
public:
    void OnLevelLoad();
    void OnLevelSuccess();
    void OnLevelFail();
    void SendEvent(std::string_view key, const Analytics::Parameters& dictionary = {});
};

}  // namespace OvridGame::Managers
