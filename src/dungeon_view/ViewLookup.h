/*
 * Turns the logic's interface pointers into the concrete types the view reads, and finds the
 * current run and room from the logic's Binder. The lookups build on one another: ActiveRoom goes
 * through CurrentRun, and BodyTm through AsCharacter. Nothing is cached, so a call reflects the
 * logic's state at that moment.
 */
#pragma once
#include "engine/Transform.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/FinalCast.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/movement/PhysicsBody.h"
#include "simulation/room/Room.h"

namespace PlayerView {

// The logic's objects as the view reads them.
namespace ViewLookup {

inline GameLogic::CharacterInstance* AsCharacter(GameLogic::ICharacterInstance* character) {
    return GameLogic::AsFinal<GameLogic::CharacterInstance>(character);
}
inline const GameLogic::CharacterInstance* AsCharacter(const GameLogic::ICharacterInstance* character) {
    return GameLogic::AsFinal<const GameLogic::CharacterInstance>(character);
}

// The character's body transform; null without a body.
inline engine::Transform* BodyTm(const GameLogic::ICharacterInstance* character) {
    const GameLogic::CharacterInstance* c = AsCharacter(character);
    // The character is const but the transform returned is not, so a write through it would reach
    // the body itself.
    GameLogic::PhysicsBody* body = c ? c->PhysicsBody() : nullptr;
    return body ? body->Transform() : nullptr;
}

// The active run; null between runs.
inline GameLogic::ActiveDungeon* CurrentRun() {
    GameLogic::GameState* state = GameLogic::Binder::GameState();
    return state ? GameLogic::AsFinal<GameLogic::ActiveDungeon>(state->ActiveDungeon.get()) : nullptr;
}
inline GameLogic::ActiveDungeon* AsRun(GameLogic::IActiveDungeon* run) {
    return GameLogic::AsFinal<GameLogic::ActiveDungeon>(run);
}

// Null when there is no active run.
inline GameLogic::Room* ActiveRoom() {
    GameLogic::ActiveDungeon* run = CurrentRun();
    return run ? GameLogic::AsFinal<GameLogic::Room>(run->ActiveRoom()) : nullptr;
}

// Drops the height and keeps the ground plane: (3, 5, -2) becomes (3, 0, -2).
inline engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

} // namespace ViewLookup

} // namespace PlayerView
