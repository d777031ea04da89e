/*
 * Chooses which named state a character's model plays and how fast. Bus events for attacks, death
 * and ailments act at once, while Update fills the time between with "Run" or "Idle". State
 * changes go through ChangeState, which lets SetAnimatorSpeed start the cross-fade and set the
 * speed, then records the name. The bus reports events for other characters too, so each handler
 * first compares the character with the one shown by the view given to Initialize. Until a view is
 * set, handlers and Update do nothing.
 */
#include "dungeon_view/views/AbstractCharacterAnimator.h"

#include <algorithm>

#include "dungeon_view/ViewLookup.h"
#include "dungeon_view/views/AnimatorEventController.h"
#include "dungeon_view/views/CharacterView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "gameplay/events/IEventBus.h"

namespace PlayerView {

void AbstractCharacterAnimator::Awake() {
    engine::Animator* animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    m_Animator = animator;
    // The receiver goes on the object that holds the animator, which may be a child of this one;
    // one already there is kept and not doubled.
    if (animator && !animator->gameObject()->GetComponent<AnimatorEventController>())
        animator->gameObject()->AddComponent<AnimatorEventController>();
    if (AnimationParameters.empty()) FillParametersFromController();
}

// Adds one entry per state and layer, so a name used on two layers appears twice and
// GetAnimationParameter has to choose. Without a controller the list stays empty.
void AbstractCharacterAnimator::FillParametersFromController() {
    engine::Animator* animator = m_Animator.Get();
    const engine::AnimatorController* controller = animator ? animator->runtimeAnimatorController() : nullptr;
    if (!controller) return;
    for (const auto& layer : controller->layers)
        for (const auto& state : layer.states)
            AnimationParameters.push_back({layer.name, state.name, state.clip, state.length, state.nameHash});
}

CharacterView* AbstractCharacterAnimator::GetCharacterView() const { return m_characterView.Get(); }
void AbstractCharacterAnimator::Initialize(CharacterView* view) { m_characterView = view; }

GameLogic::ICharacterInstance* AbstractCharacterAnimator::Character() const {
    CharacterView* view = m_characterView.Get();
    return view ? view->Character() : nullptr;
}

// Searches twice. The first entry of that name with a clip wins, whatever its layer; failing that,
// an entry on layer 0 will do without a clip. So if "Attack" is empty on the base layer but has a
// clip on an upper one, the upper one is returned. The result points into AnimationParameters and
// is invalid once that vector changes.
const AnimationParameter* AbstractCharacterAnimator::GetAnimationParameter(const std::string& stateName, int) const {
    for (const AnimationParameter& p : AnimationParameters)
        if (p.StateName == stateName && !p.Clip.empty()) return &p;
    engine::Animator* animator = m_Animator.Get();
    const std::string base = animator && animator->layerCount() > 0 ? animator->GetLayerName(0) : std::string();
    for (const AnimationParameter& p : AnimationParameters)
        if (p.StateName == stateName && p.LayerName == base) return &p;
    return nullptr;
}

void AbstractCharacterAnimator::SetAnimatorSpeed(const std::string& stateName, float duration, float transition) {
    engine::Animator* animator = m_Animator.Get();
    const AnimationParameter* p = GetAnimationParameter(stateName);
    if (!p) {
        // A template without the state: said once, and the state machine is left alone.
        if (std::find(m_reportedMissing.begin(), m_reportedMissing.end(), stateName) == m_reportedMissing.end()) {
            m_reportedMissing.push_back(stateName);
            engine::Log::Error("No animation parameter for the state \"" + stateName + "\" on " + gameObject()->name());
        }
        return;
    }
    if (!animator) return;
    animator->CrossFadeInFixedTime(p->HashCode, transition);
    // A clip of 1.2 s asked to last 0.6 s plays at speed 2. A duration of 0, or a state without a
    // clip, gives 1. The ailment rate then multiplies this: a rate of 0.5 would bring the 2 down
    // to 1.
    float speed = duration > 0 && p->HasClip() ? p->Duration() / duration : 1.0f;
    if (CharacterView* view = m_characterView.Get())
        if (const auto* c = ViewLookup::AsCharacter(view->Character())) speed *= c->GetStatusAilmentRate();
    animator->SetSpeed(speed);
}

void AbstractCharacterAnimator::ChangeState(const std::string& stateName, float duration, bool overrideSelf,
                                            float fixedTransitionDuration) {
    if (stateName.empty()) return;
    // Asking again for the current state does not restart it unless overrideSelf is set; Update
    // relies on this, as it asks for "Run" every frame.
    if (overrideSelf || stateName != m_CurrentStateName) {
        SetAnimatorSpeed(stateName, duration, fixedTransitionDuration);
        // Recorded even when the model lacks the state, so CurrentStateName tells what was last
        // asked for, not what is surely playing.
        m_CurrentStateName = stateName;
    }
    // Re-armed even when the state stays the same, so a running character keeps the full 0.2 s
    // wait ahead of it until it stands still.
    m_idleTimer.set(IDLE_DURATION);
}

void AbstractCharacterAnimator::Rebind() {
    engine::Animator* animator = m_Animator.Get();
    if (!animator) return;
    const float speed = animator->speed();
    animator->Rebind();
    // The name has not changed, so only overrideSelf makes the state machine enter the state
    // again. Duration 0 sets the speed for the clip's natural length, which is why the earlier
    // speed is put back afterwards; without that, a fitted attack would go on at the wrong pace.
    ChangeState(m_CurrentStateName, 0, true, DEFAULT_TRANSITION);
    animator->SetSpeed(speed);
}

void AbstractCharacterAnimator::Update() {
    CharacterView* view = m_characterView.Get();
    GameLogic::CharacterInstance* c = view ? ViewLookup::AsCharacter(view->Character()) : nullptr;
    // These situations keep the state they have set. Without this return the next frame would
    // replace an attack, a death or the "Win" pose with "Idle" or "Run".
    if (!c || c->IsAttacking() || c->IsDead() || m_CurrentStateName == "Win" ||
        c->IsExecutingSkillWithExternalControl())
        return;
    // A character stands if it has neither a target character nor a manual target, where the zero
    // vector counts as no manual target. One under external control stands even while it moves;
    // otherwise velocity decides.
    const engine::Vector3 zero = engine::Vector3::Zero();
    const engine::Vector3 target = c->ManualTargetPos();
    const engine::Vector3 v = c->Velocity();
    bool standing;
    if (!c->TargetCharacter() && target.x == zero.x && target.y == zero.y && target.z == zero.z)
        standing = true;
    else if (c->ExternallyControlled())
        standing = true;
    else
        standing = v.x == 0 && v.y == 0 && v.z == 0;
    if (standing) {
        m_idleTimer.tick(engine::Time::deltaTime());
        // Standing has to last IDLE_DURATION before "Idle" is shown, while "Run" starts at once. A
        // stop of 0.1 s between two moves therefore does not make the model flicker.
        if (!m_idleTimer.Idle()) return;
        ChangeState("Idle", 0, false, DEFAULT_TRANSITION);
    } else {
        ChangeState("Run", 0, false, DEFAULT_TRANSITION);
    }
}

void AbstractCharacterAnimator::onCharacterMeleeAttackStarted(GameLogic::ICharacterInstance* character,
                                                              GameLogic::ICharacterInstance*) {
    if (!IsMine(character)) return;
    const auto* c = ViewLookup::AsCharacter(character);
    // Overrides itself so that a second attack in a row starts from the beginning. The duration
    // comes from the logic, which fits the clip to the attack.
    ChangeState("Attack", c ? c->GetAttackDuration() : 0, true, DEFAULT_TRANSITION);
}

void AbstractCharacterAnimator::OnCharacterRangedAttackStarted(GameLogic::ICharacterInstance* character,
                                                               engine::Vector3) {
    if (!IsMine(character)) return;
    const auto* c = ViewLookup::AsCharacter(character);
    ChangeState("Attack", c ? c->GetAttackDuration() : 0, true, DEFAULT_TRANSITION);
}

void AbstractCharacterAnimator::onCharacterKilled(GameLogic::ICharacterInstance* target,
                                                  GameLogic::ICharacterInstance*) {
    // The target must still be dead when the event arrives, and a repeated event does not restart
    // the animation.
    if (IsMine(target) && target->IsDead()) ChangeState("Death", 0, false, DEFAULT_TRANSITION);
}

void AbstractCharacterAnimator::onCharacterStatusAilmentChanged(GameLogic::ICharacterInstance* character,
                                                                GameLogic::StatusAilmentType) {
    // Calls SetAnimatorSpeed directly because the state's name stays the same and only the ailment
    // rate has to be taken up.
    if (IsMine(character)) SetAnimatorSpeed(m_CurrentStateName, 0, DEFAULT_TRANSITION);
}

// One list serves both subscribing and unsubscribing, so the two cannot drift apart. Each name
// needs a matching Subscribe and Unsubscribe on the bus, a type in Events and an On method here.
#define PV_ANIMATOR_EVENTS(X) \
    X(CharacterMeleeAttackStarted) X(CharacterRangedAttackStarted) X(CharacterKilled) X(CharacterStatusAilmentChanged)

void AbstractCharacterAnimator::OnEnable() {
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    if (!bus) return;
#define PV_SUB(Name) bus->Subscribe##Name(GameLogic::Events::Name::Bind<&AbstractCharacterAnimator::On##Name>(this));
    PV_ANIMATOR_EVENTS(PV_SUB)
#undef PV_SUB
}

void AbstractCharacterAnimator::OnDisable() {
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    if (!bus) return;
#define PV_UNSUB(Name) \
    bus->Unsubscribe##Name(GameLogic::Events::Name::Bind<&AbstractCharacterAnimator::On##Name>(this));
    PV_ANIMATOR_EVENTS(PV_UNSUB)
#undef PV_UNSUB
}

} // namespace PlayerView
