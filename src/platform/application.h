#pragma once

#include <functional>
#include <vector>

#include "platform/device/environment.h"
#include "platform/scene/scene.h"

namespace Platform {

/// What a program is made of.
struct Project {
    /// Fills `Resources`, once, before the first scene. An error thrown from it stops the start.
    std::function<void()> loadAssets;
    /// By build index; the program opens on scene 0.
    std::vector<SceneRecipe> scenes;
};

/// One run of a program: it owns all engine state and every loaded asset. There is one at a time.
/// Destroying it without `Quit` is a kill: what had not reached the disk is lost, and a commit under way
/// stops at its next step. Making another on the same data folder is a restart.
class Application {
public:
    explicit Application(Environment environment);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static bool IsRunning();
    static Application& Current();

    /// Loads the assets and builds scene 0, if there is one.
    void Start(Project project);

    /// Runs one frame that took `realSeconds`, and hands what it saved to the disk as one commit. Drawing
    /// comes after it and is the host's business.
    void Frame(float realSeconds);

    /// On a phone this is the last call that can be counted on. Frames may follow it. What was saved is on
    /// disk when it returns.
    void EnterBackground();

    /// Tells the components that the program ends, and returns once what was saved is on disk. No frame
    /// follows it.
    void Quit();

    /// The host keeps the screen size in it up to date.
    Environment& Surroundings() { return _environment; }

    int targetFrameRate = 60;  ///< The host sleeps to hold it.

private:
    Environment _environment;
};

}  // namespace Platform
