#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "runner/obstacle.h"

namespace Game::Scripts::Play::Obstacles {

class ObstacleManager : public OvridGame::Utilities::Singleton<ObstacleManager> {
public:
    std::vector<Ref<Obstacle>> obstacles;  ///< Those that were on active objects when the manager started.

private:
    void OnStart() override { obstacles = FindAllOfType<Obstacle>(); }
};

}  // namespace Game::Scripts::Play::Obstacles
