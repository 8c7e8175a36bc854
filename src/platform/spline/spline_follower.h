#pragma once

#include <cstdint>

#include "platform/spline/spline.h"

namespace Platform {

/// Holds its object at a place on a path, and carries it along the path while playing. It starts out
/// playing, so giving it a speed is enough. With no path it leaves the object alone.
class SplineFollower : public Component {
public:
    float speed = 0.0f;         ///< The path's units a second; negative runs backwards.
    bool facesForward = false;  ///< Turns the object to look along the path.

    void SetPath(Ref<Spline> path);

    /// A fraction of the path. It reads back as it was set: only playing wraps or limits it.
    float Position() const { return _position; }
    /// Moves the object at once.
    void SetPosition(float position);

    void Play() { _isPlaying = true; }
    void Pause() { _isPlaying = false; }

private:
    class System;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void Place();

    Ref<Spline> _path;
    float _position = 0.0f;
    bool _isPlaying = true;
    std::uint32_t _pathVersion = 0;  ///< Of the path's transform when the object was last placed.
};

}  // namespace Platform
