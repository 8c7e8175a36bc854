#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OvridGame::Levels {

/// An order of levels from the remote configuration, by template name.
struct LevelOrders {
    std::vector<std::string> defaults;  ///< In play order.
    std::vector<std::string> randoms;   ///< The random pool.

    /// None for a text that is no such record. A list that is missing or null comes out empty.
    static std::optional<LevelOrders> Parse(std::string_view json);

    std::string ToString() const;
};

}  // namespace OvridGame::Levels
