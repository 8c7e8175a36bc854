#pragma once

#include "framework/prelude.h"
#include "platform/core/type_name.h"
#include "platform/scene/find.h"
#include "platform/scene/template.h"

namespace OvridGame::Utilities {

/// The base of an application-wide manager: `class GameManager : public Singleton<GameManager>`.
/// The first one created is the instance; a later one destroys its own object.
template <class T>
class Singleton : public Component {
public:
    bool dontDestroy = true;  ///< Whether the instance outlives scene loads.

    /// The registered instance, else an active one from the scene, else a new one with default fields.
    static T& Instance() {
        if (!_instance) [[unlikely]] {
            FindOrCreate();
        }
        return *_instance;
    }

protected:
    /// An override calls this, and can tell from `IsAlive()` afterwards whether it is the instance.
    void OnCreate() override {
        if (_instance && _instance.Get() != this) return Owner().DestroyNow();
        _instance = static_cast<T&>(*this);
        if (dontDestroy) Owner().KeepAcrossScenes();
    }

private:
    static void FindOrCreate() {
        _instance = FindOfType<T>();
        if (!_instance)
            Instantiate(SimpleTypeName<T>(), [](SceneObject& root) { _instance = root.Add<T>(); });
    }

    static inline Ref<T> _instance;  // Dies with its object, so nothing carries over into a restart.
};

}  // namespace OvridGame::Utilities
