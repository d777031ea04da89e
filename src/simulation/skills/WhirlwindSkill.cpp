/*
 * Runs a spin attack frame by frame: each pass strikes destructibles around the body, hits enemies
 * along a probe line, turns the character and advances two timers. The total timer ends the attack
 * and drives the turn, while the spin timer decides when an enemy may be hit again. Damage is
 * worked out once at the start and holds for the whole attack.
 */
#include "simulation/skills/WhirlwindSkill.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/physics/Ray.h"
#include "foundation/state_and_time/ManualTimer.h"
#include "foundation/tweens_and_curves/Easing.h"
#include "gameplay/Binder.h"
#include "gameplay/records/SkillExecutionStats.h"
#include "gameplay/commands/combat/CmdHitDestructibles.h"
#include "gameplay/commands/characters/CmdSetCharacterVelocityAndFacing.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/skills/ConfigSkill.h"
#include "simulation/skills/ConfigSkill_Whirlwind.h"
#include "simulation/room/Room.h"
#include "simulation/RunLookup.h"
#include "simulation/skills/SkillRoutineUtil.h"

namespace GameLogic {

engine::Routine WhirlwindSkill::ExecuteRoutine(CharacterInstance& character, int, SkillExecutionStats& stats) {
    const auto config = ConfigSkill::GetData<ConfigSkill_Whirlwind>();
    if (!config) {
        engine::Log::Error("Whirlwind: no skill configuration");
        co_return;
    }
    const float totalDuration = config->Duration;
    const float radius = config->Radius;
    const int totalSpinCount = config->TotalSpinCount;
    // A duration of 2 seconds with 4 spins gives 0.5 seconds each. A count of zero would divide by
    // zero, so the whole duration then counts as one spin.
    const float spinDuration = totalSpinCount > 0 ? totalDuration / static_cast<float>(totalSpinCount) : totalDuration;
    const double damage = SkillRoutineUtil::SkillDamage(character, SkillType::Whirlwind);
    ManualTimer totalTimer(totalDuration);
    ManualTimer spinTimer(spinDuration);
    // Holds the enemies already struck in this spin. The pointers serve only as keys and are not
    // followed.
    std::unordered_set<const CharacterInstance*> hitThisSpin;
    const engine::Quaternion probeRotation = engine::Quaternion::AngleAxis(PROBE_ANGLE, engine::Vector3::Up());
    // The turn is measured from this fixed direction, so each frame sets an absolute angle and
    // rounding does not build up.
    const engine::Vector3 startForward = character.GetForward();
    int completedSpins = 0;

    while (!totalTimer.Idle()) {
        const engine::Vector3 position = character.BodyPosition();
        CmdHitDestructibles::ExecuteStatic(&character, position, radius, SkillType::Whirlwind);

        if (const Room* room = RunLookup::ActiveRoom()) {
            // The probe follows the facing set in the previous pass, because the turn for this
            // frame comes further down.
            const engine::Vector3 probe = probeRotation * character.GetForward();
            if (auto along =
                    room->getEnemyCharactersAlongLineSegment(engine::Ray(position, probe), radius, &character)) {
                for (CharacterInstance* enemy : *along) {
                    if (!enemy || hitThisSpin.contains(enemy)) continue;
                    SkillRoutineUtil::SkillHit(character, *enemy, damage, nullptr);
                    if (IEventBus* bus = Binder::EventBus())
                        bus->CharacterMeleeAttackContact(&character, enemy->BodyPosition());
                    hitThisSpin.insert(enemy);
                    // Tested right after the hit, so the kill is credited to this use of the
                    // skill.
                    if (enemy->IsDead()) ++stats.KillCount;
                }
            }
        }

        // Ease-out covers most of the turn early: at half time the eased value is 0.75, so with 4
        // spins the angle is 0.75 * 4 * 360 = 1080 degrees, three full turns.
        const float eased = Easing::Apply(totalTimer.normalizedProgress(), Easing::Function::OUT_QUAD);
        const float angle = eased * static_cast<float>(totalSpinCount) * 360.0f;
        const engine::Vector3 facing = engine::Quaternion::AngleAxis(angle, engine::Vector3::Up()) * startForward;
        // The current velocity is handed back unchanged; only the facing is set here.
        CmdSetCharacterVelocityAndFacing::ExecuteStatic(&character, character.Velocity(), facing);

        const float dt = engine::Time::deltaTime();
        totalTimer.tick(dt);
        spinTimer.tick(dt);
        // Spins are counted by time, not by angle: with 4 spins in 2 seconds the set is emptied
        // every half second, however far the eased turn has come. Once the count is reached it is
        // no longer emptied, and with a count of zero an enemy is hit at most once in the whole
        // attack.
        if (spinTimer.Idle() && completedSpins < totalSpinCount) {
            ++completedSpins;
            spinTimer.set(spinDuration);
            hitThisSpin.clear();
        }
        co_await engine::NextFrame{};
    }
}

} // namespace GameLogic
