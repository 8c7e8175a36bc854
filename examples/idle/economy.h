#pragma once

#include "examples/prelude.h"
#include "idle/data/producer.h"
#include "platform/assets/resources.h"

namespace Examples {

/// Adds the assets below, with the templates of the units and of the press.
void AddEconomy();

namespace Economy {

using OvridGame::IdleSystem::Currency;
using OvridGame::IdleSystem::Producer;
using OvridGame::IdleSystem::Storage;

// clang-format off
inline Currency& Drop() { return Resources::Obtain<Currency>("Idle/Drop"); }
inline Currency& Coin() { return Resources::Obtain<Currency>("Idle/Coin"); }
inline Producer& Pump() { return Resources::Obtain<Producer>("Idle/Pump"); }
inline Producer& Press() { return Resources::Obtain<Producer>("Idle/Press"); }
inline Storage& Pallet() { return Resources::Obtain<Storage>("Idle/Pallet"); }
inline Storage& Tray() { return Resources::Obtain<Storage>("Idle/Tray"); }
// clang-format on

}  // namespace Economy
}  // namespace Examples
