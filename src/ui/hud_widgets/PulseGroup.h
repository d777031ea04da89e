#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/hud_widgets/PulsatingGraphic.h"
#include "ui/hud_widgets/ScalePulse.h"

namespace PlayerView {

// A set of echoes and bounces played together (the coin counter's, when coins arrive).
class PulseGroup : public engine::Component {
public:
    // From the template.
    std::vector<engine::Ref<PulsatingGraphic>> _PulseGraphics;
    std::vector<engine::Ref<ScalePulse>> _ScalePulses;

    // Every echo first, then every bounce.
    void Play() {
        for (auto& p : _PulseGraphics)
            if (PulsatingGraphic* g = p.Get()) g->Play();
        for (auto& p : _ScalePulses)
            if (ScalePulse* s = p.Get()) s->Play();
    }
};

} // namespace PlayerView
