#pragma once

#include <optional>

#include "framework/utilities/discovered_colors.h"
#include "services/saved_records.h"

/// The three JSON files of the data folder. Each is replaced whole; a failed write is logged and leaves the
/// old file. A file that cannot be parsed, or has the wrong shape, is logged and reads as a missing one.
/// Values are passed on as stored: their range is the caller's business.
namespace OvridGame::Managers::JSonSave {

void SavePurchasedPigment(const Game::Scripts::Mixora::PurchasedPigment& purchasedPigment);
std::optional<Game::Scripts::Mixora::PurchasedPigment> ReadPurchasedPigment();

void SavePurchasedLiquidItems(const Game::Scripts::Mixora::LiquidArea::LiquidItemStatusProp& liquidItemProps);
std::optional<Game::Scripts::Mixora::LiquidArea::LiquidItemStatusProp> ReadPurchasedLiquidItems();

void SaveDiscoveredColors(const Game::Scripts::UI::DiscoveredColors& discoveredColors);
/// With no file, the colour that every game starts with.
Game::Scripts::UI::DiscoveredColors ReadDiscoveredColors();

}  // namespace OvridGame::Managers::JSonSave
