#include "gameplay/commands/characters/PrimaryPlayerCharacter.h"

#include "gameplay/Binder.h"
#include "gameplay/GameState.h"

namespace GameLogic {

ICharacterInstance* PrimaryPlayerCharacter() {
    GameState* state = Binder::GameState();
    return state && state->ActiveDungeon ? state->ActiveDungeon->PrimaryPlayerCharacter() : nullptr;
}

} // namespace GameLogic
