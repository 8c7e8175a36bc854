#pragma once

#include "framework/prelude.h"

namespace Content {

/// Hides another object for as long as its own shows. The game switches only the lock of a card, say;
/// this keeps the face underneath from showing round its edges.
class Cover : public Component {
public:
    Ref<SceneObject> hidden;

private:
    void OnEnable() override { hidden->SetActive(false); }
    void OnDisable() override { hidden->SetActive(true); }
};

}  // namespace Content
