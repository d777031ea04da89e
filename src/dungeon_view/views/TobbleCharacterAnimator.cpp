/*
 * Turns gameplay events into animator states for the hero. Melee and kill events arrive through
 * overrides of the base class, the others through bus subscriptions made in OnEnable and dropped
 * in OnDisable. Most handlers first check that the event concerns this animator's own character.
 * State changes then go either through this class's ChangeState, which also runs the foot dust, or
 * straight to the base version, which leaves the dust as it is.
 */
#include "dungeon_view/views/TobbleCharacterAnimator.h"

#include "dungeon_view/ViewLookup.h"
#include "dungeon_view/effects/PoolableParticleEffectSystem.h"
#include "dungeon_view/views/CharacterHandAnimator.h"
#include "dungeon_view/views/CharacterView.h"
#include "ui/accessories/Accessory.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "foundation/reactive/Timers.h"
#include "foundation/scene/SceneObjectExtensions.h"
#include "foundation/scene/TransformExtensions.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/skills/ConfigSkill.h"
#include "simulation/skills/ConfigSkill_HydroPump.h"
#include "simulation/skills/ConfigSkill_SlashShot.h"
#include "simulation/skills/ConfigSkill_Whetstone.h"
#include "simulation/skills/ConfigSkill_Whirlwind.h"

namespace PlayerView {

using GameLogic::SkillType;

TobbleCharacterAnimator::TobbleCharacterAnimator() = default;
TobbleCharacterAnimator::~TobbleCharacterAnimator() = default;

// The type is stored first because UpdateAnimatorLayers reads it from the member. The hand pose is
// skipped while there is no hand animator, which OnEnable finds or adds; the stored type and the
// layers still change.
void TobbleCharacterAnimator::ChangeWeaponType(GameLogic::WeaponDefs::Type type) {
    m_currentWeaponType = type;
    UpdateAnimatorLayers();
    if (CharacterHandAnimator* hands = m_handAnimator.Get())
        hands->ChangeState(type == GameLogic::WeaponDefs::Type::Knuckles ? CharacterHandAnimator::State::NONE
                                                                         : CharacterHandAnimator::State::HAND_01);
}

// Uses the weapon type's numeric value as a layer index: with value 2 and four layers the weights
// become 0, 0, 1, 0. A value at or past the layer count leaves every layer at 0, so a new weapon
// type needs its layer at the matching index. Without an animator nothing happens, but the type
// stays stored for a later call.
void TobbleCharacterAnimator::UpdateAnimatorLayers() {
    engine::Animator* animator = StateMachine();
    if (!animator) return;
    for (int i = 0; i < animator->layerCount(); ++i)
        animator->SetLayerWeight(i, i == static_cast<int>(m_currentWeaponType) ? 1.0f : 0.0f);
}

// Adds the dust to the base class's state change. A missing view or particle system only drops the
// dust; the animation still changes.
void TobbleCharacterAnimator::ChangeState(const std::string& stateName, float duration, bool overrideSelf,
                                          float fixedTransitionDuration) {
    CharacterView* view = GetCharacterView();
    PoolableParticleEffectSystem* dust = view ? view->MoveParticle() : nullptr;
    if (stateName == "Run") {
        // The dust is started only when it is not playing, so a repeated "Run" does not call Play
        // on it again.
        if (dust && dust->ParticleSystem() && !dust->ParticleSystem()->isPlaying()) dust->Play();
        // "Run" takes 0.2 whatever duration the caller passed.
        duration = 0.2f;
    } else if (dust && dust->ParticleSystem()) {
        dust->ParticleSystem()->Stop();
    }
    AbstractCharacterAnimator::ChangeState(stateName, duration, overrideSelf, fixedTransitionDuration);
}

// Steps the clip index before using it: 0 gives 1, 1 gives 2, 2 gives 1, so the first attack plays
// "Attack_1" and the next "Attack_2". The index then keeps naming the current swing until the next
// attack, and the hit sound relies on that. The duration is the character's attack duration, or 0
// when the character cannot be resolved. This is the one call here that passes true for
// overrideSelf.
void TobbleCharacterAnimator::AttackMotion() {
    m_meleeAttackClipIdx = m_meleeAttackClipIdx % 2 + 1;
    const auto* c = ViewLookup::AsCharacter(Character());
    ChangeState("Attack_" + std::to_string(m_meleeAttackClipIdx), c ? c->GetAttackDuration() : 0, true,
                DEFAULT_TRANSITION);
}

void TobbleCharacterAnimator::onCharacterMeleeAttackStarted(GameLogic::ICharacterInstance* character,
                                                            GameLogic::ICharacterInstance*) {
    if (IsMine(character)) AttackMotion();
}

// The base handling runs for each kill; the rest only decides on the "Win" state. That needs a
// killer, a boss as target, a current run without super frenzy, and a player character on this
// animator. While the room still reports a living boss there is no "Win", so with two bosses the
// first death is passed over. A missing room counts as having no boss left.
void TobbleCharacterAnimator::onCharacterKilled(GameLogic::ICharacterInstance* target,
                                                GameLogic::ICharacterInstance* killer) {
    AbstractCharacterAnimator::onCharacterKilled(target, killer);
    if (!killer || !target || !target->IsBoss()) return;
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    GameLogic::Room* room = ViewLookup::ActiveRoom();
    GameLogic::ICharacterInstance* mine = Character();
    if (!run || run->SuperFrenzy().Active || (room && room->isBossesAlive()) || !mine || !mine->IsPlayerCharacter())
        return;
    AbstractCharacterAnimator::ChangeState("Win", WIN_DURATION, false, DEFAULT_TRANSITION);
}

// Picks a state per skill and takes its duration from the skill's config, or 0 when there is none.
// Skills without a case leave the animation alone.
void TobbleCharacterAnimator::OnCharacterSkillActivated(GameLogic::ICharacterInstance* character, SkillType skill,
                                                        float, GameLogic::SkillExecutionStats*) {
    if (!IsMine(character)) return;
    switch (skill) {
    case SkillType::Whirlwind: {
        auto config = GameLogic::ConfigSkill::GetData<GameLogic::ConfigSkill_Whirlwind>();
        ChangeState("Skill_2", config ? config->Duration : 0, false, DEFAULT_TRANSITION);
        break;
    }
    case SkillType::SlashShot: {
        auto config = GameLogic::ConfigSkill::GetData<GameLogic::ConfigSkill_SlashShot>();
        // The state is given the wait before the movement, not a duration of the whole skill.
        ChangeState("SlashShot", config ? config->WaitBeforeMoving : 0, false, DEFAULT_TRANSITION);
        break;
    }
    case SkillType::Whetstone: {
        // Set before the config and view checks, so the animation plays even when the prop cannot
        // be made.
        AbstractCharacterAnimator::ChangeState("Skill_Whetstone", 0, false, DEFAULT_TRANSITION);
        auto config = GameLogic::ConfigSkill::GetData<GameLogic::ConfigSkill_Whetstone>();
        CharacterView* view = GetCharacterView();
        if (!config || !view) break;
        engine::GameObject* prop = engine::Templates::Instantiate(config->ObjectPath, nullptr);
        if (!prop) break;
        // The prop hangs on the bone of this name, or on the view's root when the skeleton has
        // none.
        engine::Transform* bone = TransformExtensions::FindChildRecursively(view->Transform(), "L_weapon_10");
        prop->transform()->SetParent(bone ? bone : view->Transform(), true);
        // Cleared after parenting, so that zero means the bone's own origin and orientation.
        prop->transform()->SetLocalPosition(engine::Vector3::Zero());
        prop->transform()->SetLocalRotation(engine::Quaternion::Identity());
        engine::Ref<engine::GameObject> ref(prop);
        // The callback captures only a Ref to the prop, not this animator, so it can run after the
        // animator is gone. The Ref is checked again because the prop may have been destroyed
        // earlier, for instance together with the bone it hangs on.
        Reactive::Timers::After(config->ObjectDuration, nullptr, [ref] {
            if (engine::GameObject* go = ref.Get()) engine::GameObject::Destroy(go);
        });
        break;
    }
    case SkillType::HydroPump: {
        auto config = GameLogic::ConfigSkill::GetData<GameLogic::ConfigSkill_HydroPump>();
        ChangeState("Skill_HydroPump", config ? config->Duration : 0, false, DEFAULT_TRANSITION);
        // Made on the first HydroPump and kept for later ones; Activate runs for each use.
        if (!m_HydropumpState) m_HydropumpState = std::make_unique<HydropumpStateAnimator>(*this);
        m_HydropumpState->Activate();
        break;
    }
    // The midpoint event calls AttackMotion as well, so activation and midpoint show different
    // clips.
    case SkillType::Omnislash: AttackMotion(); break;
    default: break;
    }
}

// Shared end for a HydroPump that ran out and one that was stopped. The helper is null if no
// activation reached this animator, hence the check. The layers are then set again so the current
// weapon's layer has full weight.
void TobbleCharacterAnimator::hydroPumpEnded(GameLogic::ICharacterInstance* character, SkillType skill) {
    if (!IsMine(character) || skill != SkillType::HydroPump) return;
    if (m_HydropumpState) m_HydropumpState->OnExecuted();
    UpdateAnimatorLayers();
}

void TobbleCharacterAnimator::OnCharacterSkillExecuted(GameLogic::ICharacterInstance* character, SkillType skill,
                                                       GameLogic::SkillExecutionStats*) {
    hydroPumpEnded(character, skill);
}

void TobbleCharacterAnimator::OnCharacterSkillStopped(GameLogic::ICharacterInstance* character, SkillType skill) {
    hydroPumpEnded(character, skill);
}

void TobbleCharacterAnimator::OnCharacterSkillExecutionMidpoint(GameLogic::ICharacterInstance* character,
                                                                SkillType skill, GameLogic::SkillExecutionStats*) {
    if (IsMine(character) && skill == SkillType::Omnislash) AttackMotion();
}

// Any character's revival sets the hero to "Idle", as it always has.
void TobbleCharacterAnimator::OnCharacterRevived(GameLogic::ICharacterInstance*) {
    AbstractCharacterAnimator::ChangeState("Idle", 0, false, DEFAULT_TRANSITION);
}

void TobbleCharacterAnimator::OnGameplayStateChanged(GameLogic::GameplayState, GameLogic::GameplayState current) {
    if (current == GameLogic::GameplayState::ENDED)
        AbstractCharacterAnimator::ChangeState("Idle", 0, false, DEFAULT_TRANSITION);
}

// The one list behind both subscribing and unsubscribing, which keeps the two sets equal. Each
// name is pasted into three others: CharacterRevived needs SubscribeCharacterRevived on the bus
// (and its Unsubscribe twin), Events::CharacterRevived, and a handler OnCharacterRevived with that
// event's signature.
#define PV_HERO_EVENTS(X) \
    X(CharacterSkillActivated) \
    X(CharacterSkillExecuted) X(CharacterSkillStopped) X(CharacterSkillExecutionMidpoint) X(CharacterRevived) \
        X(GameplayStateChanged)

void TobbleCharacterAnimator::OnEnable() {
    AbstractCharacterAnimator::OnEnable();
    // Only the first enabling looks for the hand animator. One already on the object is reused
    // before a new one is added.
    if (!m_handAnimator) {
        CharacterHandAnimator* hands = gameObject()->GetComponent<CharacterHandAnimator>();
        if (!hands) hands = gameObject()->AddComponent<CharacterHandAnimator>();
        m_handAnimator = hands;
        hands->ChangeState(CharacterHandAnimator::State::HAND_01);
    }
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    if (!bus) return;
#define PV_SUB(Name) bus->Subscribe##Name(GameLogic::Events::Name::Bind<&TobbleCharacterAnimator::On##Name>(this));
    PV_HERO_EVENTS(PV_SUB)
#undef PV_SUB
}

// Binds the same method and object as OnEnable, so each call names the subscription made there.
// Without a bus there is nothing to leave.
void TobbleCharacterAnimator::OnDisable() {
    AbstractCharacterAnimator::OnDisable();
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    if (!bus) return;
#define PV_UNSUB(Name) bus->Unsubscribe##Name(GameLogic::Events::Name::Bind<&TobbleCharacterAnimator::On##Name>(this));
    PV_HERO_EVENTS(PV_UNSUB)
#undef PV_UNSUB
}

} // namespace PlayerView
