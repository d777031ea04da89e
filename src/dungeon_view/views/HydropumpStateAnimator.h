#pragma once
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"

namespace PlayerView {

class TobbleCharacterAnimator;

// The HydroPump skill's hydrant prop on the hero, made on first use.
class HydropumpStateAnimator {
public:
    explicit HydropumpStateAnimator(TobbleCharacterAnimator& animator) : m_owner(animator) {}
    void Prepare();
    void Activate();
    void OnExecuted();
    engine::GameObject* Hydrant() const { return m_Hydrant.Get(); }

private:
    TobbleCharacterAnimator& m_owner;
    engine::Ref<engine::GameObject> m_Hydrant;
    engine::Ref<engine::Animator> m_Water;
};

} // namespace PlayerView
