/*
 * Edits a camera's follow offset in stages: a tap changes one row, `UpdateOffset` gathers the rows
 * into `offset`, and `SmoothTransition` moves the camera towards it frame by frame.
 * `SetVirtualCamera` goes the other way, from camera to rows, so choosing a camera does not move
 * it. `offsets` needs three entries, as `at` throws on fewer.
 */
#include "ui/components/camera_settings.h"

#include <cstddef>

#include "platform/text/number_text.h"
#include "platform/time/time.h"
#include "services/save_data.h"

namespace Game::Scripts::UI::Components {

void CameraSettings::SetVirtualCamera(VirtualCamera& virtualCamera) {
    FollowStage& stage = *virtualCamera.Owner().Get<FollowStage>();
    _currentVirtualCamera = virtualCamera;
    _currentTranspose = stage;
    offset = stage.followOffset;
    activeCameraText->SetText(virtualCamera.Name());
    SetOffsets();
}

void CameraSettings::SetOffsets() {
    for (int axis = 0; axis < 3; ++axis) {
        Offset& row = offsets.at(static_cast<std::size_t>(axis));
        row.offset = offset[axis];
        row.text->SetText(NumberText::General(row.offset));
    }
}

void CameraSettings::UpdateOffset() {
    offset = {offsets.at(0).offset, offsets.at(1).offset, offsets.at(2).offset};
}

void CameraSettings::SaveActiveCameraOffset() {
    if (!_currentVirtualCamera) return;
    OvridGame::Managers::SaveData::Instance().SetCameraOffset(_currentVirtualCamera->Name(), offset);
}

void CameraSettings::SmoothTransition() {
    if (!_currentVirtualCamera) return;
    Vec3& followOffset = _currentTranspose->followOffset;
    // At speed 5 and a frame of 0.02 s this covers a tenth of the remaining way. The clamp keeps a
    // long frame from overshooting.
    followOffset = Lerp(followOffset, offset, Clamp01(smootherSpeed * Time::RealDelta()));
}

void CameraSettings::Nudge(int index, float change) {
    Offset& row = offsets.at(static_cast<std::size_t>(index));
    row.offset += change;
    row.text->SetText(NumberText::General(row.offset, Culture::Invariant()));
    // Without this the row would show the new number but the camera would stay put.
    UpdateOffset();
}

}  // namespace Game::Scripts::UI::Components
