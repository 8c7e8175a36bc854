/*
 * Switches cameras by raising a counter and giving its value to the chosen one, so the latest
 * choice ranks highest.
 */
#include "services/camera_control.h"

#include "platform/camera/virtual_camera.h"

namespace OvridGame::Managers {

void CameraControl::UpdateCamera(Type chosen) {
    type = chosen;
    ++_priority;
    // An unset camera is skipped, though the type and the counter have already moved on.
    if (const Ref<VirtualCamera> camera = GetActiveCamera()) camera->priority = _priority;
}

Ref<VirtualCamera> CameraControl::GetActiveCamera() const {
    switch (type) {
        case Type::Main: return followerCamera;
        case Type::Liquid: return liquidCamera;
    }
    return {};
}

// Takes the list by value, so that it outlives the waits.
Routine CameraControl::CinematicTransition(std::vector<Type> types) {
    UpdateCamera(types.at(0));
    for (std::size_t i = 1; i < types.size(); ++i) {
        co_await WaitSeconds(static_cast<float>(i));
        UpdateCamera(types[i]);
    }
}

}  // namespace OvridGame::Managers
