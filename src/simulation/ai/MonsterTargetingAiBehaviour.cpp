/*
 * Looks up the closest matching player on each think and issues a command only if the target
 * differs or a manual target point is set.
 */
#include "simulation/ai/MonsterTargetingAiBehaviour.h"

#include "gameplay/commands/combat/CmdSetCharacterTarget.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/movement/PhysicsUtil.h"
#include "simulation/room/Room.h"
#include "simulation/RunLookup.h"

namespace AiView {

void MonsterTargetingAiBehaviour::update(float) {
    GameLogic::CharacterInstance* monster = Character();
    if (!monster) return;
    GameLogic::Room* room = GameLogic::RunLookup::ActiveRoom();
    GameLogic::CharacterInstance* target = room ? room->getClosestMatchingPlayerCharacter(monster, false) : nullptr;
    // A dead player counts as no target, so the monster lets go of it.
    if (target && target->IsDead()) target = nullptr;
    // Most thinks keep the target and no point: the command would find nothing to change.
    if (monster->TargetCharacter() == target && GameLogic::PhysicsUtil::IsZero(monster->ManualTargetPos())) return;
    // The zero point goes with the target, replacing any manual one.
    GameLogic::CmdSetCharacterTarget::ExecuteStatic(monster, target, engine::Vector3::Zero());
}

} // namespace AiView
