#pragma once

#include <vector>

#include "framework/prelude.h"

namespace Game::Scripts::UI {

/// The root of a screen, which is shown and hidden as a whole.
class Panel : public Component {
public:
    // The panels directly above and below this one; filled in when it starts.
    Ref<Panel> parent;
    std::vector<Ref<Panel>> children;

    virtual void Display();
    virtual void Hide();

protected:
    void OnStart() override;
};

}  // namespace Game::Scripts::UI
