/*
 * Each update runs the pursuit and then, going by the distance and sight results it left, asks the
 * command processor for a ranged attack.
 */
#include "simulation/ai/PursuitAndRangedAttackAiBehaviour.h"

#include <memory>

#include "gameplay/Binder.h"
#include "gameplay/commands/combat/CmdAttackRanged.h"
#include "gameplay/commands/characters/CmdSetCharacterVelocityAndFacing.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/movement/PhysicsBody.h"

namespace AiView {

PursuitAndRangedAttackAiBehaviour::PursuitAndRangedAttackAiBehaviour(GameLogic::CharacterInstance* character)
    : AiBehaviour(character), m_pursuitBehaviour(character) {}

void PursuitAndRangedAttackAiBehaviour::update(float dt) {
    GameLogic::CharacterInstance* character = Character();
    if (!character) return;
    if (!character->TargetCharacter()) {
        GameLogic::CmdSetCharacterVelocityAndFacing::ExecuteStatic(character, engine::Vector3::Zero(),
                                                                   character->Facing());
        return;
    }
    m_pursuitBehaviour.update(dt);
    // Read again because the check above came before the pursuit ran; a target gone by now ends
    // the update without a shot.
    GameLogic::CharacterInstance* target = character->TargetCharacter();
    GameLogic::PhysicsBody* body = character->PhysicsBody();
    if (!target || !m_pursuitBehaviour.WithinAttackDistance || !m_pursuitBehaviour.LineOfSightToTargetCharacter ||
        !body || !body->rotatedEnoughForMovement())
        return;
    GameLogic::ICommandProcessor* processor = GameLogic::Binder::CommandProcessor();
    if (!processor) return;
    // The command is given the target's body position, not the character itself as the melee
    // attack is. Its result replaces whatever AttackRoutine held before.
    character->AttackRoutine() = processor->executeCharacterSpecific(
        character, std::make_shared<GameLogic::CmdAttackRanged>(character, target->BodyPosition()), 0.0f);
}

} // namespace AiView
