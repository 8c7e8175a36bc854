#pragma once

#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "fsm/state_id.h"

/// Lets the machine find a component's handlers by name, private and inherited ones included. It goes
/// inside the class:
///
///     STATE_HANDLERS(EnterOpen, UpdateOpen, ExitOpen)
///
/// "Enter" and "Exit" handlers take a `StateId`; "Update", "FixedUpdate" and "LateUpdate" handlers take
/// nothing. Any other name or shape does not compile.
#define STATE_HANDLERS(...)                                                                          \
    std::span<const ::OvridGame::FiniteStateMachineSystem::NamedHandler> Handlers() const override { \
        using Self = std::remove_cvref_t<decltype(*this)>;                                           \
        static constexpr ::OvridGame::FiniteStateMachineSystem::NamedHandler handlers[] = {          \
            STATE_HANDLERS_SCAN(STATE_HANDLERS_EACH(__VA_ARGS__))};                                  \
        return handlers;                                                                             \
    }

// Expands to one table row for each name. The preprocessor cannot loop: each further scan of the text
// unfolds one more row, and these give well over a hundred.
#define STATE_HANDLERS_EACH(name, ...)                                            \
    ::OvridGame::FiniteStateMachineSystem::NameHandler<Self, &Self::name>(#name), \
        __VA_OPT__(STATE_HANDLERS_AGAIN STATE_HANDLERS_PARENTHESES(__VA_ARGS__))
#define STATE_HANDLERS_AGAIN() STATE_HANDLERS_EACH
#define STATE_HANDLERS_PARENTHESES ()
#define STATE_HANDLERS_SCAN(...) \
    STATE_HANDLERS_SCAN_4(STATE_HANDLERS_SCAN_4(STATE_HANDLERS_SCAN_4(STATE_HANDLERS_SCAN_4(__VA_ARGS__))))
#define STATE_HANDLERS_SCAN_4(...) \
    STATE_HANDLERS_SCAN_3(STATE_HANDLERS_SCAN_3(STATE_HANDLERS_SCAN_3(STATE_HANDLERS_SCAN_3(__VA_ARGS__))))
#define STATE_HANDLERS_SCAN_3(...) \
    STATE_HANDLERS_SCAN_2(STATE_HANDLERS_SCAN_2(STATE_HANDLERS_SCAN_2(STATE_HANDLERS_SCAN_2(__VA_ARGS__))))
#define STATE_HANDLERS_SCAN_2(...) STATE_HANDLERS_SCAN_1(STATE_HANDLERS_SCAN_1(__VA_ARGS__))
#define STATE_HANDLERS_SCAN_1(...) __VA_ARGS__

namespace OvridGame::FiniteStateMachineSystem {

class FiniteStateMachine;

using FrameHandler = void (*)(FiniteStateMachine& machine);
using TransitionHandler = void (*)(FiniteStateMachine& machine, StateId other);

struct NamedHandler {
    std::string_view name;
    std::variant<FrameHandler, TransitionHandler> call;
};

/// Whether a `Method` of `Owner` has the shape that a handler of this name needs.
template <class Owner, class Method>
constexpr bool FitsHandlerName(std::string_view name) {
    if (!std::is_member_function_pointer_v<Method>) return false;
    if (name.starts_with("Enter") || name.starts_with("Exit")) {
        return std::is_invocable_v<Method, Owner&, StateId>;
    }
    return (name.starts_with("Update") || name.starts_with("FixedUpdate") ||
            name.starts_with("LateUpdate")) &&
           std::is_invocable_v<Method, Owner&>;
}

/// Never defined: reaching it while compiling is the error.
void HandlerHasTheWrongNameOrShape();

/// One row of `STATE_HANDLERS`.
template <class Owner, auto Method>
consteval NamedHandler NameHandler(std::string_view name) {
    if (!FitsHandlerName<Owner, decltype(Method)>(name)) HandlerHasTheWrongNameOrShape();
    if constexpr (std::is_invocable_v<decltype(Method), Owner&>) {
        return {name, +[](FiniteStateMachine& machine) { (static_cast<Owner&>(machine).*Method)(); }};
    } else {
        return {name, +[](FiniteStateMachine& machine, StateId other) {
                    (static_cast<Owner&>(machine).*Method)(other);
                }};
    }
}

}  // namespace OvridGame::FiniteStateMachineSystem
