#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace PlayerView {

// One sound an effect plays when it starts.
struct ParticleEffectProperties {
    bool Enable = true;
    std::string SeName;
    float Delay = 0;
    bool IgnoreOverrideSelf = false;
};

// The sounds an effect template lists.
class ParticleEffect final : public engine::Component {
public:
    std::vector<ParticleEffectProperties> list;
};

} // namespace PlayerView
