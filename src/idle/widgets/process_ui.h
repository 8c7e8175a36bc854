#pragma once

#include "idle/widgets/alert_ui.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"

namespace OvridGame::IdleSystem::UIElements {

/// Floats over a building: fills with each cycle, and raises an alert while there is no room for more.
class ProcessUI : public Component {
public:
    Ref<RectTransform> content;
    Ref<Image> progressImage;
    Color progressColor;
    Ref<RawImage> centerImage;  ///< Shows what is being made.
    Ref<AlertUI> alertUI;

    /// Pops the widget in. None leaves the icon as it is.
    void Init(Ref<Sprite> sprite);

    void OnBuildingProgressStarted(Ref<Template> resourceItem);
    void OnBuildingProgressFinished(int itemCount, bool isFull);
    void OnBuildingProgressChanged(float progress);

private:
    void OnCreate() override;

    Vec3 _orjScale;
};

}  // namespace OvridGame::IdleSystem::UIElements
