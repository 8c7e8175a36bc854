/*
 * Sets up the devices, runs the frame loop and turns exceptions into an exit status. Each round
 * waits for the pacer, drains the events, advances the application, and draws if the window is in
 * sight.
 */
#include "host/run.h"

#include <cstdlib>
#include <exception>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "host/audio/speaker.h"
#include "host/drawing/frame_renderer.h"
#include "host/frame_pacer.h"
#include "host/input_feed.h"
#include "host/life_cycle.h"
#include "host/surroundings.h"
#include "host/vibration/motor.h"
#include "host/window.h"

namespace Host {
namespace {

using namespace Platform;

void Play(const std::string& appName, Project project) {
    LifeCycle::CatchSignals();
    // Speaker and motor are declared before the application because its sinks hold references to
    // them, so they are destroyed after it.
    Speaker speaker;
    const Window window(appName, Window::Kind::OnScreen);
    FrameRenderer renderer;
    Motor motor;

    Environment environment = ReadSurroundings(appName);
    environment.screenSize = window.PixelSize();
    environment.soundSink = [&speaker](const Sound& sound) { speaker.Play(sound); };
    environment.vibrationSink = [&motor](const Vibration& vibration) { motor.Play(vibration); };
    Application application(std::move(environment));
    // Declared after the application, so the event filter is gone before the application is.
    LifeCycle lifeCycle;
    application.Start(std::move(project));

    FramePacer pacer;
    while (!lifeCycle.IsOver()) {
        const float seconds = pacer.AwaitFrame(application.targetFrameRate);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            lifeCycle.Notice(event);
            FeedInput(event, window.PointSize(), window.PixelSize());
        }
        // Events may have resized the window, and the frame should already see the new size.
        application.Surroundings().screenSize = window.PixelSize();
        speaker.Update();
        application.Frame(seconds);
        motor.Update();
        // Out of sight, the application still advances; just the drawing is skipped.
        if (lifeCycle.IsInSight()) {
            renderer.Draw(0);
            window.Present();
        }
    }
    application.Quit();
}

}  // namespace

int Run(const std::string& appName, Project project) {
    try {
        // On an exception Play's objects are already destroyed when the message is printed.
        Play(appName, std::move(project));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} cannot run: {}\n", appName, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Host
