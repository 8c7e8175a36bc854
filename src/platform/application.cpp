/*
 * Holds the one running application and drives it from start to quit. Frame fixes the order of
 * work: input, pending starts, physics steps, updates, engine phases, late updates, then camera
 * and layout. Start and Frame end by committing saved data, while EnterBackground and Quit flush
 * it.
 */
#include "platform/application.h"

#include <stdexcept>
#include <utility>

#include "platform/scene/scene_loader.h"
#include "platform/scene/world.h"
#include "platform/storage/data_files.h"
#include "platform/time/clock.h"

namespace Platform {
namespace {

Application* current = nullptr;

}  // namespace

Application::Application(Environment environment) : _environment(std::move(environment)) {
    if (current) throw std::logic_error("An application is already running");
    current = this;
}

Application::~Application() {
    // Objects go before the services, because components such as Animator look up a service in
    // OnDisable.
    Services::Get<World>().DestroyEverything();
    Services::DestroyAll();
    current = nullptr;
}

bool Application::IsRunning() {
    return current != nullptr;
}

Application& Application::Current() {
    if (!current) throw std::logic_error("No application is running");
    return *current;
}

void Application::Start(Project project) {
    if (project.loadAssets) project.loadAssets();
    Services::Get<SceneLoader>().Open(std::move(project.scenes));
    DataFiles::Commit();
}

void Application::Frame(float realSeconds) {
    auto& clock = Services::Get<Clock>();
    auto& world = Services::Get<World>();

    clock.BeginFrame(realSeconds);
    Services::Step(FramePhase::Input);
    Services::Step(FramePhase::Pointer);
    world.StartPending();
    // May run several times or not at all in one frame; each fixed update is followed by its own
    // physics phase.
    while (clock.NextPhysicsStep()) {
        world.RunCall(FrameCall::FixedUpdate);
        Services::Step(FramePhase::Physics);
    }
    world.RunCall(FrameCall::Update);
    for (const FramePhase phase :
         {FramePhase::Timers, FramePhase::Routines, FramePhase::AssetLoads, FramePhase::SceneLoads,
          FramePhase::Tweens, FramePhase::Animators, FramePhase::Splines, FramePhase::Fluid}) {
        Services::Step(phase);
    }
    // Comes after tweens and animators, so late updates see the poses of this frame.
    world.RunCall(FrameCall::LateUpdate);
    // Follows the late updates, so that the view is taken from where its targets ended up.
    Services::Step(FramePhase::CameraRig);
    Services::Step(FramePhase::Layout);
    world.EndFrame();
    DataFiles::Commit();
}

void Application::EnterBackground() {
    // Components hear of it before the flush, so that what they save in response still reaches the
    // disk.
    Services::Get<World>().AnnounceBackground();
    Services::SuspendAll();
    DataFiles::Flush();
}

void Application::Quit() {
    Services::Get<World>().AnnounceQuit();
    Services::SuspendAll();
    DataFiles::Flush();
}

}  // namespace Platform
