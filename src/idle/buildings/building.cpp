/*
 * Connects a building's progress callbacks to its optional widget on creation and disconnects them
 * on destruction, so processUI must be set before OnCreate and stay the same object until
 * OnDestroy.
 */
#include "idle/buildings/building.h"

namespace OvridGame::IdleSystem::Buildings {

using UIElements::ProcessUI;

void Building::OnCreate() {
    if (!processUI) return;
    OnBuildingProgressStarted.Add(*processUI, &ProcessUI::OnBuildingProgressStarted);
    OnBuildingProgressFinished.Add(*processUI, &ProcessUI::OnBuildingProgressFinished);
    OnBuildingProgressChanged.Add(*processUI, &ProcessUI::OnBuildingProgressChanged);
}

void Building::OnDestroy() {
    if (!processUI) return;
    OnBuildingProgressStarted.Remove(*processUI);
    OnBuildingProgressFinished.Remove(*processUI);
    OnBuildingProgressChanged.Remove(*processUI);
}

}  // namespace OvridGame::IdleSystem::Buildings
