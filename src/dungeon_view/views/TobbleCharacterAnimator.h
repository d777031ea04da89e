/*
 * Declares the hero's animator and the small state it shares with others. The weapon type and the
 * melee clip index are kept here, and the hero's audio reads both to choose a hit sound. The two
 * helpers start empty and are filled by the first enabling and the first HydroPump.
 */
#pragma once
#include <memory>

#include "dungeon_view/views/AbstractCharacterAnimator.h"
#include "dungeon_view/views/CharacterHandAnimator.h"
#include "dungeon_view/views/HydropumpStateAnimator.h"
#include "gamedata/master/equipment/Weapon.h"

namespace PlayerView {

class HydropumpStateAnimator;

// The hero's animator: the weapon type's layer, the hand pose, two melee clips in turn, the
// skills' states and the HydroPump prop, and the dust at its feet while it runs.
class TobbleCharacterAnimator final : public AbstractCharacterAnimator {
public:
    TobbleCharacterAnimator();
    ~TobbleCharacterAnimator() override;
    // Four thirds, the duration passed with the "Win" state.
    static constexpr float WIN_DURATION = 1.3333334f;

    void ChangeWeaponType(GameLogic::WeaponDefs::Type type);
    void UpdateAnimatorLayers();
    using AbstractCharacterAnimator::ChangeState;
    // Calls the base version by name and so passes by the override below: the dust is neither
    // started nor stopped, and "Run" does not get its fixed duration.
    void ChangeState(const std::string& stateName) {
        AbstractCharacterAnimator::ChangeState(stateName, 0, false, 0.1f);
    }
    void ChangeState(const std::string& stateName, float duration, bool overrideSelf,
                     float fixedTransitionDuration) override;
    void AttackMotion();
    // 0 until the first attack, then 1 or 2 in turn unless SetAttackClipIndex changes it.
    int AttackClipIndex() const { return m_meleeAttackClipIdx; }
    // Sets the clip counted as current, not the one to play next: after 1 the next attack plays
    // "Attack_2".
    void SetAttackClipIndex(int index) { m_meleeAttackClipIdx = index; }
    GameLogic::WeaponDefs::Type WeaponType() const { return m_currentWeaponType; }
    // Null before the first OnEnable.
    CharacterHandAnimator* HandAnimator() const { return m_handAnimator.Get(); }
    // Null until this animator has handled a HydroPump activation; owned here, so callers must not
    // delete it.
    HydropumpStateAnimator* HydropumpState() const { return m_HydropumpState.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void onCharacterMeleeAttackStarted(GameLogic::ICharacterInstance* character,
                                       GameLogic::ICharacterInstance* target) override;
    void onCharacterKilled(GameLogic::ICharacterInstance* target, GameLogic::ICharacterInstance* killer) override;

private:
    void OnCharacterSkillActivated(GameLogic::ICharacterInstance* character, GameLogic::SkillType skill,
                                   float buildupTime, GameLogic::SkillExecutionStats* stats);
    void OnCharacterSkillExecuted(GameLogic::ICharacterInstance* character, GameLogic::SkillType skill,
                                  GameLogic::SkillExecutionStats* stats);
    void OnCharacterSkillStopped(GameLogic::ICharacterInstance* character, GameLogic::SkillType skill);
    void OnCharacterSkillExecutionMidpoint(GameLogic::ICharacterInstance* character, GameLogic::SkillType skill,
                                           GameLogic::SkillExecutionStats* stats);
    void OnCharacterRevived(GameLogic::ICharacterInstance* character);
    void OnGameplayStateChanged(GameLogic::GameplayState previous, GameLogic::GameplayState current);
    void hydroPumpEnded(GameLogic::ICharacterInstance* character, GameLogic::SkillType skill);

    int m_meleeAttackClipIdx = 0;
    // Also a layer index once cast to int, see UpdateAnimatorLayers. Sword applies until
    // ChangeWeaponType is called.
    GameLogic::WeaponDefs::Type m_currentWeaponType = GameLogic::WeaponDefs::Type::Sword;
    engine::Ref<CharacterHandAnimator> m_handAnimator;
    std::unique_ptr<HydropumpStateAnimator> m_HydropumpState;
};

} // namespace PlayerView
