/*
 * Plays one melee attack over time: checks, a start event with a hit on nearby destructibles, a
 * wait until contact, the blow, and a wait for the rest of the attack. Characters can die, move or
 * be recycled during the waits, so the conditions for the blow are tested again at contact. The
 * attacker's AttackRoutine handle marks it as busy, and the code clears it both at the normal end
 * and when the target turns out to be recycled.
 */
#include "gameplay/CurrentRun.h"
#include "gameplay/commands/combat/CmdAttackMelee.h"

#include <memory>
#include <string>

#include "app/config/ConfigGameplay.h"
#include "foundation/state_and_time/TimeUtil.h"
#include "gamedata/run/Character.h"
#include "gameplay/Binder.h"
#include "gameplay/records/DamageType.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/commands/CharacterCommandRoutine.h"
#include "gameplay/commands/combat/CmdDealDamageToCharacter.h"
#include "gameplay/commands/combat/CmdHitDestructibles.h"
#include "gameplay/commands/combat/DamageUtils.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {
namespace {

// A pooled instance that has been cleaned up carries a special id, and it counts as gone even if
// its dead flag is not set.
bool Gone(const ICharacterInstance& character) {
    return character.IsDead() || character.Id() == ICharacterInstance::ID_CLEANED_UP;
}

bool WithinReach(const std::shared_ptr<IActiveDungeon>& dungeon, const ICharacterInstance& attacker,
                 const ICharacterInstance& target) {
    IRoom* room = dungeon ? dungeon->ActiveRoom() : nullptr;
    return room && room->characterWithinAttackDistance(&attacker, &target);
}

float ContactFraction(const ICharacterInstance& attacker) {
    const GameLogic::Character* prototype = attacker.Character();
    return prototype ? prototype->AttackContactTimeNormalized : 0.0f;
}

} // namespace

engine::Routine CmdAttackMelee::executeRoutine() {
    ICharacterInstance* attacker = m_sourceCharacter;
    ICharacterInstance* target = m_targetCharacter;
    // The shared pointer keeps the dungeon alive across the waits, so the reach test at contact
    // can still use it.
    const std::shared_ptr<IActiveDungeon> dungeon = CurrentRun::DungeonShared();
    // A handle that already has a value means another attack is running. The starter must
    // therefore not store this attack's handle before this check has run, or the attack would
    // refuse itself.
    if (!attacker || !target || Gone(*attacker) || attacker->AttackRoutine().HasValue() || Gone(*target) ||
        !WithinReach(dungeon, *attacker, *target))
        co_return;

    int killCount = 0;
    attacker->ResetAttackTimer();
    // A copy of the id, because the pointer alone cannot show that the pooled object has become
    // another character by the time of contact.
    const std::string targetId = target->Id();
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterMeleeAttackStarted(attacker, target);
    CmdHitDestructibles::ExecuteStatic(attacker, attacker->BodyPosition(),
                                       App::ConfigGameplay::CHARACTER_MELEE_ATTACK_DESTRUCTIBLE_HIT_RADIUS,
                                       SkillType::NONE);
    co_await engine::NextFrame{};

    // Read before the contact wait and reported by both later events, so it does not follow a
    // target that moves on.
    const engine::Vector3 contactPoint = target->BodyPosition();
    // At 2 attacks per second and a contact fraction of 0.4 the attack lasts 0.5 s: contact after
    // 0.2 s, then a cooldown of 0.3 s. The rate is read here, so a change of speed during the
    // waits affects only later attacks.
    const float timeUntilContact = 1.0f / attacker->GetAttacksPerSecond() * ContactFraction(*attacker);
    const float cooldown = 1.0f / attacker->GetAttacksPerSecond() - timeUntilContact;
    co_await TimeUtil::WaitForFixedSeconds(timeUntilContact);

    if (attacker->IsDead()) co_return;
    // If the target was switched, died or left the reach, there is no blow, but the cooldown still
    // runs and the attack ends with 0 kills.
    if (attacker->TargetCharacter() == target && !target->IsDead() && WithinReach(dungeon, *attacker, *target)) {
        if (target->Id() != targetId) {
            // The pooled target now stands for another character: no blow, and the attacker is
            // free again, or the AI would never give it another attack.
            StopCharacterCommandRoutine(*attacker, attacker->AttackRoutine());
            co_return;
        }
        const double base = DamageUtils::CalculateNormalDamage(*attacker);
        if (IEventBus* bus = Binder::EventBus()) bus->CharacterMeleeAttackContact(attacker, contactPoint);
        CmdDealDamageToCharacter::ExecuteStatic(attacker, target, base, DamageType::Melee, nullptr);
        if (target->IsDead()) ++killCount;
        // Cleave adds its own kills: a slain target and two others killed by the cleave make 3.
        if (attacker->GetCleaveDamagePercent() > 0) {
            double cleaveDamage = 0;
            int cleaveKills = 0;
            DamageUtils::CleaveOnHit(attacker, target, cleaveDamage, cleaveKills);
            killCount += cleaveKills;
        }
    }
    co_await TimeUtil::WaitForFixedSeconds(cooldown);

    // Comes before the ended event, so its handlers find the attacker free again.
    StopCharacterCommandRoutine(*attacker, attacker->AttackRoutine());
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterMeleeAttackEnded(attacker, target, contactPoint, killCount);
}

} // namespace GameLogic
