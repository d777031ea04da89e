#pragma once

namespace PlayerView {

// What the HUD asks of the transition system: whether a transition that must not be
// interrupted runs (the boss button is ignored meanwhile).
class ITransitionState {
public:
    virtual ~ITransitionState() = default;
    virtual bool InCriticalTransition() const = 0;
};

} // namespace PlayerView
