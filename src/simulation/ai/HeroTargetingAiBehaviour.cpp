/*
 * On each think, compares the hero's current target with the nearest enemy and issues a target
 * command only when the choice changes or there is nothing worth keeping.
 */
#include "simulation/ai/HeroTargetingAiBehaviour.h"

#include <cmath>

#include "gameplay/commands/combat/CmdSetCharacterTarget.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/movement/PhysicsUtil.h"
#include "simulation/room/Room.h"
#include "simulation/RunLookup.h"

namespace AiView {
namespace {
// A living monster target is kept unless the nearest enemy is nearer or farther by more than this.
constexpr float kSwitchMargin = 2.0f;
} // namespace

void HeroTargetingAiBehaviour::update(float) {
    GameLogic::CharacterInstance* hero = Character();
    GameLogic::Room* room = GameLogic::RunLookup::ActiveRoom();
    if (!hero || !room) return;
    GameLogic::CharacterInstance* nearest = room->getClosestEnemyCharacter(hero, true);
    if (!nearest) nearest = room->getClosestEnemyCharacter(hero, false);
    GameLogic::CharacterInstance* current = hero->TargetCharacter();

    auto set = [hero](GameLogic::CharacterInstance* target) {
        GameLogic::CmdSetCharacterTarget::ExecuteStatic(hero, target, engine::Vector3::Zero());
    };
    // With no enemy left, nearest is null and this clears the target.
    if (!nearest || !current || current->IsPlayerCharacter()) return set(nearest);
    if (nearest == current) return;
    if (current->IsDead()) return set(nearest);
    const float toCurrent = GameLogic::PhysicsUtil::DistBetween(*hero, *current);
    const float toNearest = GameLogic::PhysicsUtil::DistBetween(*hero, *nearest);
    // The difference counts both ways, as the nearest enemy in sight can be farther than a hidden
    // current target. Current at 6 and nearest at 4.5 keeps the target; current at 3 and nearest
    // at 6 switches.
    if (std::fabs(toCurrent - toNearest) > kSwitchMargin) set(nearest);
}

} // namespace AiView
