/*
 * Turns a JSON text into level orders and formats them as readable text.
 */
#include "game/levels/level_orders.h"

#include <fmt/format.h>

#include "platform/storage/json.h"

namespace OvridGame::Levels {

using namespace Platform;

// Pairs JSON names with members; a list without an entry here would not be read. The argument only
// selects the type.
constexpr auto FieldsOf(const LevelOrders&) {
    return std::tuple(Field{"defaults", &LevelOrders::defaults}, Field{"randoms", &LevelOrders::randoms});
}

std::optional<LevelOrders> LevelOrders::Parse(std::string_view json) {
    const std::optional<Json> record = ParseJson(json);
    return record ? FromJson<LevelOrders>(*record) : std::nullopt;
}

std::string LevelOrders::ToString() const {
    return fmt::format("defaults: [\n{}\n]\n---------\nrandoms: [\n{}\n]", fmt::join(defaults, ",\n"),
                       fmt::join(randoms, ",\n"));
}

}  // namespace OvridGame::Levels
