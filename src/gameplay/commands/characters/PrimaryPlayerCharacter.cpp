/*
 * Asks the current run's dungeon for its hero at each call and keeps no pointer of its own.
 */
#include "gameplay/commands/characters/PrimaryPlayerCharacter.h"

#include "gameplay/Binder.h"
#include "gameplay/CurrentRun.h"
#include "gameplay/GameState.h"

namespace GameLogic {

ICharacterInstance* PrimaryPlayerCharacter() {
    IActiveDungeon* dungeon = CurrentRun::Dungeon();
    return dungeon ? dungeon->PrimaryPlayerCharacter() : nullptr;
}

} // namespace GameLogic
