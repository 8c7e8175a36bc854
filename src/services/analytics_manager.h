#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/prelude.h"

namespace OvridGame::Managers {

/// Tells the publisher's analytics client what happens, with the level number that the player sees.
class AnalyticsManager : public Utilities::Singleton<AnalyticsManager> {
public:
    /// Names and values, sent in this order.
    using Dictionary = std::vector<std::pair<std::string, std::string>>;

    void OnLevelLoad();
    void OnLevelSuccess();
    void OnLevelFail();
    void SendEvent(std::string_view key, const Dictionary& dictionary = {});
};

}  // namespace OvridGame::Managers
