#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace PlayerView {

// Receives the clip events of the model's animations and plays the sounds and effects they name.
class AnimatorEventController final : public engine::Component, public engine::IAnimationEventReceiver {
public:
    void PlaySE(const std::string& name);
    void PlayEffect(const std::string& name);
    bool OnAnimationEvent(std::string_view functionName, const std::string& stringParameter) override;
};

} // namespace PlayerView
