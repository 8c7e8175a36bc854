#pragma once

#include <string_view>

/// The tags by which the runner's components know one another's objects.
namespace Game::Scripts::Play::Tags {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Obstacle = "Obstacle";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view Follower = "Follower";

}  // namespace Game::Scripts::Play::Tags
