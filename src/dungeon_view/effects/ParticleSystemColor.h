#pragma once
#include "engine/Component.h"

namespace PlayerView {

// An effect template's colour control (none ships with the view; a template may add one).
class ParticleSystemColor : public engine::Component {
public:
    virtual void instantiateMaterials() = 0;
    virtual void resetColor() = 0;
    virtual void setColor(const void* parameters) = 0;
};

} // namespace PlayerView
