#pragma once
#include "engine/Component.h"

namespace AppPlayerView {

// On a background object placed in scene layouts: the first one made survives scene loads,
// and a later copy from the next scene destroys itself, so one background stays across scenes.
class ScreenBackground final : public engine::Component {
protected:
    void Awake() override;
};

} // namespace AppPlayerView
