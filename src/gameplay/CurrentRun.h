#pragma once
#include <memory>

#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IActiveDungeon.h"

namespace GameLogic {

// The run in progress as the game state holds it: its dungeon, the dungeon's active room and
// the player, each null when there is no game state or no run. Read inline: several systems ask
// once per character per frame.
class CurrentRun {
public:
    static IActiveDungeon* Dungeon() {
        const GameState* state = Binder::GameState();
        return state ? state->ActiveDungeon.get() : nullptr;
    }
    static std::shared_ptr<IActiveDungeon> DungeonShared() {
        const GameState* state = Binder::GameState();
        return state ? state->ActiveDungeon : nullptr;
    }
    static IRoom* Room() {
        const IActiveDungeon* dungeon = Dungeon();
        return dungeon ? dungeon->ActiveRoom() : nullptr;
    }
    static IPlayer* Player() {
        const GameState* state = Binder::GameState();
        return state ? state->Player.get() : nullptr;
    }
    // A run is under way and in its action state.
    static bool InAction() {
        const IActiveDungeon* dungeon = Dungeon();
        return dungeon && dungeon->CurrentGameplayState() == GameplayState::ACTION;
    }
};

} // namespace GameLogic
