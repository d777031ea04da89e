/*
 * Each update leaves the character standing when it has nowhere to go; otherwise it runs the
 * pursuit first, then reads its result and asks the command processor for a melee attack.
 */
#include "simulation/ai/PursuitAndMeleeAttackAiBehaviour.h"

#include <memory>

#include "gameplay/Binder.h"
#include "gameplay/commands/combat/CmdAttackMelee.h"
#include "gameplay/commands/characters/CmdSetCharacterVelocityAndFacing.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/movement/PhysicsBody.h"

namespace AiView {

PursuitAndMeleeAttackAiBehaviour::PursuitAndMeleeAttackAiBehaviour(GameLogic::CharacterInstance* character)
    : AiBehaviour(character), m_pursuitBehaviour(character) {}

void PursuitAndMeleeAttackAiBehaviour::update(float dt) {
    GameLogic::CharacterInstance* character = Character();
    if (!character) return;
    GameLogic::CharacterInstance* target = character->TargetCharacter();
    // The zero vector stands for no manual point. With no target either, velocity becomes zero and
    // the facing is kept.
    if (!target && character->ManualTargetPos() == engine::Vector3::Zero()) {
        GameLogic::CmdSetCharacterVelocityAndFacing::ExecuteStatic(character, engine::Vector3::Zero(),
                                                                   character->Facing());
        return;
    }
    m_pursuitBehaviour.update(dt);
    GameLogic::PhysicsBody* body = character->PhysicsBody();
    if (!m_pursuitBehaviour.WithinAttackDistance || !body || !body->rotatedEnoughForMovement()) return;
    GameLogic::ICommandProcessor* processor = GameLogic::Binder::CommandProcessor();
    if (!processor) return;
    // Nothing here tests for an attack already under way: a command goes out on each update that
    // passes the checks above, and its result replaces the previous AttackRoutine.
    character->AttackRoutine() = processor->executeCharacterSpecific(
        character, std::make_shared<GameLogic::CmdAttackMelee>(character, character->TargetCharacter()), 0.0f);
}

} // namespace AiView
