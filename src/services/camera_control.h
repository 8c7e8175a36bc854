#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "framework/prelude.h"

namespace Platform {
class VirtualCamera;
}

namespace OvridGame::Managers {

/// Makes one of two virtual cameras the live one, by giving it a higher priority than any given before.
class CameraControl : public Utilities::Singleton<CameraControl> {
public:
    enum class Type { Main, Liquid };

    Type type = Type::Main;  ///< The camera last chosen.
    // Their own priorities must start at 10 or less.
    Ref<VirtualCamera> followerCamera;
    Ref<VirtualCamera> liquidCamera;

    void UpdateCamera(Type chosen);
    Ref<VirtualCamera> GetActiveCamera() const;

    /// The first camera at once, the second a second later, the third two seconds after that, and so on.
    /// Fails for an empty list.
    Routine CinematicTransition(std::vector<Type> types);

private:
    int _priority = 10;
};

}  // namespace OvridGame::Managers
