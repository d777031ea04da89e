/*
 * Plays a ranged attack: it announces the shot, waits out the buildup, launches one projectile at
 * a fixed world point and frees the attacker. Unlike the melee attack it makes no checks of target
 * or reach and has no cooldown wait, so its starter decides whether the shot is allowed. The
 * damage is not dealt here; the attack value is handed to the launcher along with the projectile.
 */
#include "gameplay/commands/combat/CmdAttackRanged.h"

#include <optional>
#include <string>

#include "app/config/ConfigGameplay.h"
#include "engine/Log.h"
#include "foundation/state_and_time/TimeUtil.h"
#include "gamedata/run/Character.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IProjectileLauncher.h"
#include "gameplay/commands/CharacterCommandRoutine.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

engine::Routine CmdAttackRanged::executeRoutine() {
    ICharacterInstance* attacker = m_sourceCharacter;
    // The aim is a point, not a character, so a target that moves during the buildup is not
    // followed.
    const engine::Vector3 targetWorldPt = m_targetWorldPt;
    if (!attacker) co_return;
    attacker->ResetAttackTimer();
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterRangedAttackStarted(attacker, targetWorldPt);
    co_await TimeUtil::WaitForFixedSeconds(PROJECTILE_LAUNCH_BUILDUP);

    if (attacker->IsDead()) {
        engine::Log::Error("CmdAttackRanged: character " + attacker->Id() + " died during the ranged attack");
        co_return;
    }
    // Stays null when there is no body or launcher, and the ended event then carries null, so its
    // handlers have to allow for that.
    ProjectileInstance* projectile = nullptr;
    // Body and launcher are fetched after the wait, so neither pointer is held across it.
    const engine::Component* body = attacker->GetPhysicsBody();
    IProjectileLauncher* launcher = Binder::ProjectileLauncher();
    if (body && launcher) {
        // No character view offers a projectile spawn point to the logic: the default offset.
        const App::ConfigGameplay::ProjectileSetup setup = App::ConfigGameplay::GetRangedCharacterProjectileSetup(
            *body->transform(), std::nullopt, attacker->IsBoss(), targetWorldPt);
        // Without prototype data the launcher is still called, with the id NONE.
        const GameLogic::Character* prototype = attacker->Character();
        projectile = launcher->LaunchRangedProjectile(*attacker, setup.spawnPoint, setup.targetPoint, setup.curveHeight,
                                                      prototype ? prototype->RangedProjectileId() : ProjectileId::NONE,
                                                      attacker->GetAttack());
    } else {
        engine::Log::Error("CmdAttackRanged: no projectile launcher for the attack of " + attacker->Id());
    }
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterRangedAttackEnded(attacker, targetWorldPt, projectile);
    // Runs even when nothing was launched, or the attacker would stay busy. It follows the ended
    // event here, so handlers of that event still find the handle set.
    StopCharacterCommandRoutine(*attacker, attacker->AttackRoutine());
}

} // namespace GameLogic
