#pragma once

#include <memory>
#include <optional>

namespace Platform {

/// The places in a frame at which a service can run, in frame order. `Application::Frame` shows where
/// the components' own calls fall between them.
enum class FramePhase {
    Input,
    Pointer,
    Physics,  ///< Once for each physics step, so zero or more times a frame.
    Timers,
    Routines,
    AssetLoads,
    SceneLoads,
    Tweens,
    Animators,
    Splines,
    Fluid,
    CameraRig,
    Layout,
};

/// State of which the running application has one: made on first use, gone when the application goes.
/// A service that declares `static constexpr FramePhase Phase` has its `Step` called there; a phase
/// has one service.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    virtual void Step() {}

    /// The app goes to the background or quits, and the components have been told.
    virtual void Suspend() {}
};

class Services {
public:
    /// The running application's `S`.
    template <class S>
    static S& Get() {
        if (!_instance<S>) [[unlikely]] {
            Create<S>();
        }
        return *static_cast<S*>(_instance<S>);
    }

private:
    friend class Application;

    template <class S>
    [[gnu::noinline]] static void Create() {
        std::optional<FramePhase> phase;
        if constexpr (requires { S::Phase; }) phase = S::Phase;
        Adopt(std::make_unique<S>(), _instance<S>, phase);
    }

    static void Adopt(std::unique_ptr<Service> service, Service*& instance, std::optional<FramePhase> phase);
    static void Step(FramePhase phase);
    static void SuspendAll();
    static void DestroyAll();

    template <class S>
    static inline Service* _instance = nullptr;
};

}  // namespace Platform
