#pragma once

#include <functional>
#include <string_view>
#include <tuple>

namespace Platform {

/// A named member of a record. A record makes its members known, for saving and for texts, with a
/// function in its own namespace:
///
///     constexpr auto FieldsOf(const Sign&) {
///         return std::tuple(Field{"angle", &Sign::angle}, Field{"title", &Sign::title});
///     }
template <class Member>
struct Field {
    std::string_view name;
    Member member;  ///< Points at a data member or, for what is only read, at a getter.
};

template <class Member>
Field(std::string_view, Member) -> Field<Member>;

template <class T>
concept Record = requires(const T& record) {
    FieldsOf(record);
};

/// Calls `visit(name, value)` for each field, in order.
template <Record T, class Visit>
void ForEachField(T& record, Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field.name, std::invoke(field.member, record)), ...); },
               FieldsOf(record));
}

}  // namespace Platform
