#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "examples/prelude.h"
#include "idle/objects/resource_item.h"

namespace Examples {

/// Keeps what was picked up from the ground picked up. The units that it lists are laid on every start,
/// and it takes away those that were picked up before. It saves which those are at the moments the
/// inventory saves the totals that they went into, so that the ground and the totals always agree.
class Pickups : public Component {
public:
    static constexpr std::string_view SaveFile = "PickupData";
    static constexpr std::string_view DataKey = "PickedUp";

    /// Each is known in the save by the `UniqueId` on its object.
    std::vector<Ref<OvridGame::IdleSystem::Objects::ResourceItem>> units;

private:
    void OnStart() override;
    void OnBackground() override { Save(); }
    void OnQuit() override { Save(); }

    void Save() const;

    std::vector<std::string> _keys;  ///< Those of `units`, read while they all still exist.
};

}  // namespace Examples
