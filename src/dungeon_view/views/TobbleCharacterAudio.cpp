/*
 * Plays the player character's melee hit sounds and the midpoint sounds of skills. Both are driven
 * by bus events, subscribed while the component is enabled. A hit sound depends on the weapon type
 * and clip index read from the hero's animator, which OnInitialize must have found first; a
 * midpoint sound comes from the skill's config alone.
 */
#include "dungeon_view/views/TobbleCharacterAudio.h"

#include "dungeon_view/ViewSounds.h"
#include "dungeon_view/views/CharacterView.h"
#include "dungeon_view/views/TobbleCharacterAnimator.h"
#include "gameplay/Binder.h"
#include "gameplay/events/IEventBus.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "simulation/skills/ConfigSkill.h"

using SE = AppPlayerView::ISoundResource::SE;

namespace PlayerView {

// The cast gives null when the view is missing or has another kind of animator. Melee contacts are
// then silent, while midpoint sounds still play.
void TobbleCharacterAudio::OnInitialize() {
    CharacterView* view = GetCharacterView();
    m_animator = view ? dynamic_cast<TobbleCharacterAnimator*>(view->Animator()) : nullptr;
}

// Adds the clip's offset to the first sound of a run, so the three slash ids and the three blow
// ids must each stay consecutive in the enum. A sword with clip 2 gives No_34_Slash_1 plus 1, and
// knuckles with clip 1 give No_37_Blow_1 itself. Both sword types share the slashes; other weapons
// get NONE.
SE TobbleCharacterAudio::HitSound(int weaponType, int clipIndex) {
    // Keeps the sum within the run of three. It also covers index 0, which the animator holds
    // before its first attack.
    if (clipIndex < 1 || clipIndex > 3) return SE::NONE;
    using Type = GameLogic::WeaponDefs::Type;
    if (weaponType == static_cast<int>(Type::Sword) || weaponType == static_cast<int>(Type::GreatSword))
        return static_cast<SE>(static_cast<int>(SE::No_34_Slash_1) + clipIndex - 1);
    if (weaponType == static_cast<int>(Type::Knuckles))
        return static_cast<SE>(static_cast<int>(SE::No_37_Blow_1) + clipIndex - 1);
    return SE::NONE;
}

void TobbleCharacterAudio::OnCharacterMeleeAttackContact(GameLogic::ICharacterInstance* character, engine::Vector3) {
    if (!character || !character->IsPlayerCharacter()) return;
    TobbleCharacterAnimator* animator = m_animator.Get();
    if (!animator) return;
    // Read at contact time: the animator moves its index when an attack starts, so it still names
    // the swing that lands.
    ViewSounds::PlaySe(HitSound(static_cast<int>(animator->WeaponType()), animator->AttackClipIndex()));
}

void TobbleCharacterAudio::OnCharacterSkillExecutionMidpoint(GameLogic::ICharacterInstance* character,
                                                             GameLogic::SkillType skill,
                                                             GameLogic::SkillExecutionStats*) {
    if (!character || !character->IsPlayerCharacter()) return;
    // A skill without config data makes no sound.
    if (auto config = GameLogic::ConfigSkill::GetData(skill)) ViewSounds::PlaySe(config->SharedData.OnMidpointSe);
}

void TobbleCharacterAudio::OnEnable() {
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    if (!bus) return;
    bus->SubscribeCharacterMeleeAttackContact(
        GameLogic::Events::CharacterMeleeAttackContact::Bind<&TobbleCharacterAudio::OnCharacterMeleeAttackContact>(
            this));
    bus->SubscribeCharacterSkillExecutionMidpoint(GameLogic::Events::CharacterSkillExecutionMidpoint::Bind<
                                                  &TobbleCharacterAudio::OnCharacterSkillExecutionMidpoint>(this));
}

// Mirrors OnEnable binding for binding; a subscription added there needs its counterpart here.
void TobbleCharacterAudio::OnDisable() {
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    if (!bus) return;
    bus->UnsubscribeCharacterMeleeAttackContact(
        GameLogic::Events::CharacterMeleeAttackContact::Bind<&TobbleCharacterAudio::OnCharacterMeleeAttackContact>(
            this));
    bus->UnsubscribeCharacterSkillExecutionMidpoint(GameLogic::Events::CharacterSkillExecutionMidpoint::Bind<
                                                    &TobbleCharacterAudio::OnCharacterSkillExecutionMidpoint>(this));
}

} // namespace PlayerView
