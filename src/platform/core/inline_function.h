/*
 * Keeps one callable in the object's own bytes and reaches it through two function pointers that
 * `Set` makes for its concrete type. `_invoke` also marks whether `_storage` holds a live
 * callable.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace Platform {

template <class Signature>
class InlineFunction;

/// A callable kept in place, so that setting one never allocates. One that captures too much does not
/// compile.
template <class Result, class... Args>
class InlineFunction<Result(Args...)> {
public:
    static constexpr std::size_t Capacity = 80;

    InlineFunction() = default;
    // A default copy would duplicate the raw bytes, and both objects would then destroy the same
    // callable.
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Clear(); }

    template <class Call>
    void Set(Call call) {
        static_assert(sizeof(Call) <= Capacity,
                      "The callable captures too much: keep some of it in its owner's fields");
        static_assert(alignof(Call) <= alignof(void*));
        // The old callable's captures end here, before the new one takes their bytes. `_invoke`
        // stays null until the move below has succeeded, so a throwing move leaves this empty.
        Clear();
        new (_storage) Call(std::move(call));
        _invoke = [](void* stored, Args... args) -> Result {
            return static_cast<Result>((*std::launder(static_cast<Call*>(stored)))(args...));
        };
        _destroy = [](void* stored) { std::destroy_at(std::launder(static_cast<Call*>(stored))); };
    }

    explicit operator bool() const { return _invoke != nullptr; }

    /// Only when one has been set.
    Result operator()(Args... args) { return _invoke(_storage, args...); }

private:
    void Clear() {
        // Nulled before the destructor runs, so a second `Clear` does nothing.
        if (std::exchange(_invoke, nullptr)) _destroy(_storage);
    }

    Result (*_invoke)(void*, Args...) = nullptr;
    alignas(void*) std::byte _storage[Capacity];
    void (*_destroy)(void*) = nullptr;
};

}  // namespace Platform
