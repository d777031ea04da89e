/*
 * Carries out a chain of slashes against the enemies near the character. PreExecute only counts
 * them and marks the use as failed when there are none; the routine later collects its own list,
 * sorted by distance, and walks it in a circle. Each slash picks a target, moves the character
 * beside it, deals the damage, removes a killed target and waits. Because characters can vanish
 * during a wait, the list is checked against the room before a pointer in it is followed.
 */
#include "simulation/skills/OmnislashSkill.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "foundation/collections/ListPool.h"
#include "foundation/state_and_time/TimeUtil.h"
#include "gameplay/Binder.h"
#include "gameplay/records/SkillExecutionStats.h"
#include "gameplay/commands/combat/CmdHitDestructibles.h"
#include "gameplay/commands/combat/CmdSetCharacterTarget.h"
#include "gameplay/commands/characters/CmdSetCharacterVelocityAndFacing.h"
#include "gameplay/events/IEventBus.h"
#include "platform/Random.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/skills/ConfigSkill.h"
#include "simulation/skills/ConfigSkill_Omnislash.h"
#include "simulation/movement/PhysicsBody.h"
#include "simulation/room/Room.h"
#include "simulation/RunLookup.h"
#include "simulation/skills/SkillRoutineUtil.h"

namespace GameLogic {

namespace {
using TargetList = App::ListPool<CharacterInstance*>::List;

// Gives the list back however the routine ends, a stop included.
struct PooledTargets {
    TargetList list = App::ListPool<CharacterInstance*>::Get();
    // The destructor also runs when a suspended coroutine is destroyed, so the list must be held
    // by this object and not returned by hand.
    ~PooledTargets() { App::ListPool<CharacterInstance*>::Return(list); }
};

// Compares addresses only and never follows the given pointer, so it may be asked about a
// character that has already been destroyed.
bool IsInRoom(const Room& room, const CharacterInstance* character) {
    const auto& active = room.ActiveCharacters();
    return std::any_of(active.begin(), active.end(), [&](const auto& c) { return c.get() == character; });
}

// Between slashes a target can be destroyed by something else and go back to the pool; only
// the pointers the room still holds may be followed. The index keeps pointing at the same next one.
void DropTargetsNoLongerInRoom(const Room& room, std::vector<CharacterInstance*>& targets, size_t& index) {
    // Runs from the back, so an erase shifts only entries that were already checked.
    for (size_t i = targets.size(); i-- > 0;) {
        if (IsInRoom(room, targets[i])) continue;
        targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
        // With index 2 and entry 0 removed, index becomes 1 and still means the same enemy.
        // Removing the entry at index itself leaves the number alone, and it then means the one
        // that followed.
        if (i < index) --index;
    }
}
} // namespace

void OmnislashSkill::PreExecute(CharacterInstance& character, int, SkillExecutionStats& stats) {
    const auto config = ConfigSkill::GetData<ConfigSkill_Omnislash>();
    const Room* room = RunLookup::ActiveRoom();
    // The count is reset as well, so that a failed use does not carry an older number.
    if (!config || !room) {
        stats.EnemiesAround = 0;
        stats.PreExecuteFailed = true;
        return;
    }
    const PooledTargets around;
    room->getEnemyCharactersWithinRadius(character.BodyPosition(), config->Radius, &character, *around.list);
    stats.EnemiesAround = static_cast<int>(around.list->size());
    if (stats.EnemiesAround == 0) stats.PreExecuteFailed = true;
}

engine::Routine OmnislashSkill::ExecuteRoutine(CharacterInstance& character, int rank, SkillExecutionStats& stats) {
    co_await ExecuteDefault(character, rank, stats);
}

engine::Routine OmnislashSkill::ExecuteDefault(CharacterInstance& character, int, SkillExecutionStats& stats) {
    const auto config = ConfigSkill::GetData<ConfigSkill_Omnislash>();
    if (!config) {
        engine::Log::Error("Omnislash: no skill configuration");
        co_return;
    }
    co_await TimeUtil::WaitForFixedSeconds(START_DELAY);

    // Read once after the start delay, so all slashes deal the same base damage even if the
    // character's values change in between.
    const double damage = SkillRoutineUtil::SkillDamage(character, SkillType::Omnislash);
    const int slashCount = config->SlashCount;
    const Room* room = RunLookup::ActiveRoom();
    if (!room) co_return;
    const PooledTargets pooled;
    const TargetList& targets = pooled.list;
    room->getEnemyCharactersWithinRadiusSortedByDistance(character.BodyPosition(), config->Radius, &character,
                                                         *targets);
    // Replaces the number from PreExecute, since enemies may have come or gone during the start
    // delay.
    stats.EnemiesAround = static_cast<int>(targets->size());
    size_t index = 0;
    // The loop header has no increment: a slash is counted either on a dead target, without any
    // wait, or after the pause that follows a hit.
    for (int slash = 0; slash < slashCount;) {
        // Looked up again for each slash, because the active room can change during the wait;
        // without a room the chain ends.
        room = RunLookup::ActiveRoom();
        if (room) DropTargetsNoLongerInRoom(*room, *targets, index);
        if (targets->empty() || !room) break;
        // The index moves on before each slash: with two or more enemies the first goes to the
        // second-nearest, and after a kill the next skips one of those left.
        index = index + 1 < targets->size() ? index + 1 : 0;
        // With A, B and C from near to far, B is struck first. If B dies, index 1 is left on C,
        // the next step wraps to 0 and A is struck.
        CharacterInstance* target = (*targets)[index];
        CmdSetCharacterTarget::ExecuteStatic(&character, target, character.ManualTargetPos());
        if (target->IsDead()) {
            ++slash;
            continue;
        }

        const engine::Vector3 targetGround = SkillRoutineUtil::AtHeight(target->BodyPosition(), 0.0f);
        platform::IRandom& random = platform::Random::Global();
        const float x = random.Range(-1.0f, 1.0f);
        const float z = random.Range(-1.0f, 1.0f);
        // Normalising before scaling makes the distance the attack range, whatever the two random
        // numbers are.
        const engine::Vector3 offset = engine::Vector3(x, 0.0f, z).Normalized() * character.GetAttackRange();
        const engine::Vector3 landing =
            room->calculateNearestEmptySpot(targetGround + offset, engine::Vector3::Zero(), LANDING_EMPTY_SPOT_RADIUS,
                                            LANDING_FALLBACK_STEP, LANDING_MAX_FALLBACK_DISTANCE);
        if (PhysicsBody* body = character.PhysicsBody()) body->Transform()->SetPosition(landing);
        // The vector from target to landing point is the facing, which turns the character's back
        // to the enemy.
        CmdSetCharacterVelocityAndFacing::ExecuteStatic(&character, engine::Vector3::Zero(), landing - targetGround);

        CmdHitDestructibles::ExecuteStatic(&character, character.BodyPosition(), config->EffectiveHitRadius,
                                           SkillType::Omnislash);
        SkillRoutineUtil::SkillHit(character, *target, damage, nullptr);
        // A hit whose kill destroys the target at once leaves it no longer in the room either.
        const bool destroyed = !IsInRoom(*room, target);
        // The order matters: a destroyed target must not be asked whether it is dead, and the
        // short circuit prevents that.
        if (destroyed || target->IsDead()) {
            ++stats.KillCount;
            targets->erase(targets->begin() + static_cast<std::ptrdiff_t>(index));
            // Clears the target so that the character does not keep pointing at an enemy that is
            // gone.
            CmdSetCharacterTarget::ExecuteStatic(&character, nullptr, character.ManualTargetPos());
        }
        // Sent once per hit, after KillCount is updated, so listeners see this slash's kill.
        if (IEventBus* bus = Binder::EventBus())
            bus->CharacterSkillExecutionMidpoint(&character, SkillType::Omnislash, &stats);
        // The last slash is followed by the pause too: 5 hits at 0.15 seconds keep the routine
        // waiting 0.75 seconds in all.
        co_await TimeUtil::WaitForFixedSeconds(config->DelayBetweenSlashes);
        ++slash;
    }
}

} // namespace GameLogic
