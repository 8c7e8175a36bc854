#pragma once

#include <type_traits>

#include "framework/utilities/text_form.h"
#include "platform/core/log.h"

namespace OvridGame::Utilities::Extensions {
inline namespace PelmoExtensions {

/// Invokes the list, or warns that there is none.
inline void Trigger(const SceneObject& /*object*/, Callbacks<>* list) {
    if (list) return list->Invoke();
    Log::Warning("Tried to invoke a null VelmEvent");
}

template <class T>
void Trigger(const SceneObject& object, std::type_identity_t<Callbacks<T>>* list, T data) {
    if (list) return list->Invoke(data);
    Log::Warning("Tried to invoke a null VelmEvent on {} with type '{}' with the follwing payload: {}",
                 object.Name(), TypeName<T>(), TextForm(data));
}

/// The object's `T`, after `success(T&)`; or none, after `failure()`.
template <class T, class Success, class Failure>
Ref<T> GetComponent(const SceneObject& object, Success&& success, Failure&& failure) {
    const Ref<T> component = object.Get<T>();
    if (component) {
        success(*component);
    } else {
        failure();
    }
    return component;
}

template <class T, class Callback>
Ref<T> GetComponent(const SceneObject& object, Callback&& callback) {
    return GetComponent<T>(object, callback, [] {});
}

/// The same, but a missing component is logged as an error.
template <class T, class Callback>
Ref<T> GetComponentRequired(const SceneObject& object, Callback&& callback) {
    return GetComponent<T>(object, callback,
                           [&] { Log::Error("Could not find {} on {}", TypeName<T>(), object.Name()); });
}

template <class T>
Ref<T> GetComponentRequired(const SceneObject& object) {
    return GetComponentRequired<T>(object, [](T&) {});
}

}  // namespace PelmoExtensions
}  // namespace OvridGame::Utilities::Extensions
