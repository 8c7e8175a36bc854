#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/core/errors.h"
#include "platform/core/object.h"

namespace Platform {

/// A weak handle: the way to keep hold of an object beyond one call. It tests false when it is empty
/// or its target has been destroyed, and using it then throws `MissingObjectError`.
/// `T` may be only forward-declared, and may be an interface that the target implements.
template <class T>
class Ref {
    template <class U>
    static constexpr bool CanHold = std::is_base_of_v<Object, U>&& std::is_convertible_v<U*, T*>;

public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U, std::enable_if_t<CanHold<U>, int> = 0>
    Ref(U& target) : _target(&target), _slot(target.Object::_slot), _generation(target.Object::_generation) {}

    template <class U, std::enable_if_t<CanHold<U>, int> = 0>
    Ref(U* target) : Ref(target ? Ref(*target) : Ref()) {}

    /// Does not share the ownership.
    template <class U, std::enable_if_t<CanHold<U>, int> = 0>
    Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}

    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const Ref<U>& other) : _target(other.Get()), _slot(other._slot), _generation(other._generation) {}

    explicit operator bool() const { return _slot && *_slot == _generation; }

    /// The target, or null. Do not keep the pointer beyond the call.
    T* Get() const { return *this ? _target : nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowMissingObject();
        return *_target;
    }

    /// All empty and dead references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    const std::uint32_t* _slot = nullptr;
    std::uint32_t _generation = 0;
};

}  // namespace Platform
