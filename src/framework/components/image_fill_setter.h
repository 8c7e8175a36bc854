#pragma once

#include "framework/variables/float_reference.h"
#include "platform/ui/image.h"

namespace OvridGame::UIElements {

/// Fills an image as far as a shared number has come.
class ImageFillSetter : public Component {
public:
    VariablesReferences::FloatReference variable;
    VariablesReferences::FloatReference min;  ///< The value that gives no fill.
    VariablesReferences::FloatReference max;  ///< The value that fills the image.
    Ref<Image> image;

private:
    void Update() override { image->SetFillAmount(InverseLerp(min, max, variable)); }
};

}  // namespace OvridGame::UIElements
