#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "foundation/state_and_time/ManualTimer.h"
#include "gameplay/events/Events.h"

namespace PlayerView {

class CharacterView;

// One state of the model's state machine on one layer, as the animator asks for it.
struct AnimationParameter {
    std::string LayerName;
    std::string StateName;
    std::string Clip; // empty: no clip
    float ClipLength = 0;
    int32_t HashCode = 0;
    float Duration() const { return ClipLength; }
    bool HasClip() const { return !Clip.empty() && ClipLength > 0; }
};

// Turns the character's situation into named states of the model's state machine, with the
// playback speed set so that an attack or skill lasts exactly as long as the logic's action.
class AbstractCharacterAnimator : public engine::Component {
public:
    static constexpr float IDLE_DURATION = 0.2f;
    static constexpr float DEFAULT_TRANSITION = 0.1f;

    CharacterView* GetCharacterView() const;
    void Initialize(CharacterView* view);
    engine::Animator* StateMachine() const { return m_Animator.Get(); }
    const std::string& CurrentStateName() const { return m_CurrentStateName; }
    bool IsState(const std::string& name) const { return m_CurrentStateName == name; }
    // Set on the template; when empty, filled from the state machine's controller.
    std::vector<AnimationParameter> AnimationParameters;

    virtual void ChangeState(const std::string& stateName, float duration, bool overrideSelf,
                             float fixedTransitionDuration);
    void Rebind();
    void cleanup() { onCleanup(); }
    virtual void onCleanup() {}
    const AnimationParameter* GetAnimationParameter(const std::string& stateName, int currentLayer = 0) const;
    void SetAnimatorSpeed(const std::string& stateName, float duration, float transition);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    virtual void onCharacterMeleeAttackStarted(GameLogic::ICharacterInstance* character,
                                               GameLogic::ICharacterInstance* target);
    virtual void onCharacterKilled(GameLogic::ICharacterInstance* target, GameLogic::ICharacterInstance* killer);
    virtual void onCharacterStatusAilmentChanged(GameLogic::ICharacterInstance* character,
                                                 GameLogic::StatusAilmentType ailment);
    GameLogic::ICharacterInstance* Character() const;
    bool IsMine(const GameLogic::ICharacterInstance* character) const { return character && character == Character(); }

private:
    void OnCharacterMeleeAttackStarted(GameLogic::ICharacterInstance* c, GameLogic::ICharacterInstance* t) {
        onCharacterMeleeAttackStarted(c, t);
    }
    void OnCharacterRangedAttackStarted(GameLogic::ICharacterInstance* character, engine::Vector3 targetPoint);
    void OnCharacterKilled(GameLogic::ICharacterInstance* t, GameLogic::ICharacterInstance* k) {
        onCharacterKilled(t, k);
    }
    void OnCharacterStatusAilmentChanged(GameLogic::ICharacterInstance* c, GameLogic::StatusAilmentType a) {
        onCharacterStatusAilmentChanged(c, a);
    }
    void FillParametersFromController();

    engine::Ref<CharacterView> m_characterView;
    engine::Ref<engine::Animator> m_Animator;
    std::string m_CurrentStateName;
    ManualTimer m_idleTimer{IDLE_DURATION};
    std::vector<std::string> m_reportedMissing;
};

} // namespace PlayerView
