/*
 * Gives each of three records a JSON file of its own and keeps no copy in memory. Two of the reads
 * return an empty optional when nothing usable is found and leave the default to the caller. The
 * read of discovered colours supplies its own.
 */
#include "services/json_save.h"

#include <string_view>

#include "framework/utilities/defaults.h"
#include "platform/storage/json_file.h"

namespace OvridGame::Managers::JSonSave {

using Game::Scripts::Mixora::PurchasedPigment;
using Game::Scripts::Mixora::LiquidArea::LiquidItemStatusProp;
using Game::Scripts::UI::DiscoveredColors;

namespace {

// These names are the only link to stored progress: after a rename the old file is no longer found
// and its record reads as missing.
constexpr std::string_view PigmentFile = "/purchasedPigment.json";
constexpr std::string_view LiquidItemsFile = "/liquidItemsState.json";
constexpr std::string_view ColorsFile = "/discoveredColors.json";

}  // namespace

void SavePurchasedPigment(const PurchasedPigment& purchasedPigment) {
    JsonFile::Write(PigmentFile, purchasedPigment);
}

std::optional<PurchasedPigment> ReadPurchasedPigment() {
    return JsonFile::Read<PurchasedPigment>(PigmentFile);
}

void SavePurchasedLiquidItems(const LiquidItemStatusProp& liquidItemProps) {
    JsonFile::Write(LiquidItemsFile, liquidItemProps);
}

std::optional<LiquidItemStatusProp> ReadPurchasedLiquidItems() {
    return JsonFile::Read<LiquidItemStatusProp>(LiquidItemsFile);
}

void SaveDiscoveredColors(const DiscoveredColors& discoveredColors) {
    JsonFile::Write(ColorsFile, discoveredColors);
}

DiscoveredColors ReadDiscoveredColors() {
    // The default is not written back. `value_or` builds it even when the file was read.
    return JsonFile::Read<DiscoveredColors>(ColorsFile).value_or(Utilities::Defaults::DiscoveredColors());
}

}  // namespace OvridGame::Managers::JSonSave
