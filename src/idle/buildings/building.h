#pragma once

#include "framework/prelude.h"
#include "idle/widgets/process_ui.h"
#include "platform/scene/template.h"

namespace OvridGame::IdleSystem::Buildings {

using ProgressStarted = Callbacks<Ref<Template> /*resourceItem*/>;
/// The building stands still: with that many items in its output, and whether for lack of room.
using ProgressFinished = Callbacks<int /*itemCount*/, bool /*isFull*/>;
/// 0 at the start of a cycle, 1 or a little more at its end.
using ProgressChanged = Callbacks<float /*progress*/>;

/// A working place of the idle world. It reports its progress, and makes up for the time the player was away.
class Building : public Component {
public:
    Ref<UIElements::ProcessUI> processUI;  ///< Optional.
    bool isRecentlyActivate = false;       ///< Built in this run, so there is nothing to make up for.
    float offlineItemCount = 0.0f;
    Callbacks<> onOfflineStorageLoaded;

    ProgressStarted OnBuildingProgressStarted;
    ProgressFinished OnBuildingProgressFinished;
    ProgressChanged OnBuildingProgressChanged;

protected:
    Building() = default;

    void OnCreate() override;
    void OnDestroy() override;

    virtual void StartProgress(Ref<Template> resourceItem) { OnBuildingProgressStarted.Invoke(resourceItem); }
    virtual void FinishProgress(int itemCount, bool isFull) {
        OnBuildingProgressFinished.Invoke(itemCount, isFull);
    }
    virtual void ChangeProgress(float progress) { OnBuildingProgressChanged.Invoke(progress); }
    virtual void LoadOfflineItems() {}
};

}  // namespace OvridGame::IdleSystem::Buildings
