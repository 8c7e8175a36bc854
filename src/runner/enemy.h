#pragma once

#include "framework/events/game_event.h"
#include "framework/prelude.h"

namespace Game::Scripts::Play {

struct EnemyEvents {
    using Channel = Ref<OvridGame::EventBroadcastSystem::Events::GameEvent>;

    Channel onEnemyDead;
    Channel onEnemyAttack;
    Channel onEnemyTakeDamage;
};

/// Holds an enemy's channels, for a scene to raise and answer.
class Enemy : public Component {
public:
    EnemyEvents enemyEvents;
};

}  // namespace Game::Scripts::Play
