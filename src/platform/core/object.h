#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

/// Anything that a `Ref` can point at: scene objects, transforms, components, assets, materials.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    /// What the log calls this object.
    virtual std::string_view Name() const = 0;

    /// False once destroyed. The memory of a destroyed scene object lasts to the end of the frame.
    bool IsAlive() const { return *_slot == _generation; }

protected:
    Object();
    /// A copy is an object of its own: references to the original do not follow it.
    Object(const Object&) : Object() {}

    /// Makes every `Ref` to this object test false from now on.
    void Retire();

private:
    template <class>
    friend class Ref;

    // Slots are reused but never freed, so a stale reference can always read its slot and see that
    // the generation has moved on.
    std::uint32_t* _slot;
    std::uint32_t _generation;
};

}  // namespace Platform
