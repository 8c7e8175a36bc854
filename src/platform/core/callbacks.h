#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/ref.h"

namespace Platform {

/// A list of calls, run in the order they were added. A call that has an owner is skipped, and then
/// forgotten, once the owner is gone. Calls may add and remove others while the list runs; those added
/// wait for the next run. An error thrown by a call goes to whoever invoked the list.
template <class... Args>
class Callbacks {
public:
    /// `call` is a method of `owner` or any callable; it takes the list's arguments, or none.
    template <std::derived_from<Object> Owner, class Call>
    void Add(Owner& owner, Call call) {
        if constexpr (!std::is_member_function_pointer_v<Call>) {
            Append(owner, true, std::move(call));
        } else if constexpr (std::is_invocable_v<Call, Owner&, Args...>) {
            Append(owner, true, [&owner, call](Args... args) { (owner.*call)(args...); });
        } else {
            Append(owner, true, [&owner, call] { (owner.*call)(); });
        }
    }

    /// A call that lasts as long as the list does.
    template <class Call>
    void Add(Call call) {
        Append(nullptr, false, std::move(call));
    }

    /// Drops every call of this owner.
    void Remove(const Object& owner) {
        for (const auto& entry : _entries) {
            if (entry->owner.Get() == &owner) entry->owner = nullptr;
        }
    }

    void Invoke(Args... args) {
        const Running running(_depth);
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            if (_entries[i]->IsLive()) _entries[i]->call(args...);
        }
    }

private:
    struct Entry {
        Ref<const Object> owner;
        bool owned;
        std::function<void(Args...)> call;

        bool IsLive() const { return !owned || owner; }
    };

    struct Running {
        explicit Running(int& counter) : depth(counter) { ++depth; }
        ~Running() { --depth; }
        int& depth;
    };

    template <class Call>
    void Append(Ref<const Object> owner, bool owned, Call call) {
        if constexpr (std::is_invocable_v<Call&, Args...>) {
            if (_depth == 0) std::erase_if(_entries, [](const auto& entry) { return !entry->IsLive(); });
            _entries.push_back(std::make_unique<Entry>(Entry{owner, owned, std::move(call)}));
        } else {
            Append(owner, owned, [call = std::move(call)](Args...) mutable { call(); });
        }
    }

    std::vector<std::unique_ptr<Entry>> _entries;  // Boxed, so a running call survives the list growing.
    int _depth = 0;
};

}  // namespace Platform
