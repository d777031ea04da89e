/*
 * Checks the room, the summoned flag and the boss prototype before it changes anything, then
 * prepares the dungeon and the hero and requests BOSS_START. A request that fails a check leaves
 * the run as it was and can be made again.
 */
#include "gameplay/CurrentRun.h"
#include "gameplay/commands/run/CmdStartBossFight.h"

#include <memory>

#include "engine/Log.h"
#include "gamedata/run/CharacterResources.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/commands/run/CmdChangeGameplayState.h"
#include "gameplay/commands/ICommandProcessor.h"

namespace GameLogic {

engine::Routine CmdStartBossFight::executeRoutine() {
    IActiveDungeon* dungeon = CurrentRun::Dungeon();
    IRoom* room = dungeon ? dungeon->ActiveRoom() : nullptr;
    if (!room) {
        engine::Log::Error("CmdStartBossFight: no active room");
        co_return;
    }
    // A second request would enter BOSS_START again, whose clean-up kills the boss that the
    // first one summoned.
    if (room->MainBossSummoned()) co_return;
    const GameLogic::CharacterResources* resources = Binder::CharacterResources();
    if (!resources || !resources->getResource(dungeon->GetBossId())) {
        engine::Log::Error("Trying to start a boss fight without a boss id");
        co_return;
    }
    // Set before the state change is requested, so a second request made while BOSS_START is being
    // entered already stops at the check above.
    room->SetMainBossSummoned(true);
    dungeon->SetNumberOfPaidRevivesUsed(0);
    // A missing hero does not stop the fight; only the reset is skipped.
    if (ICharacterInstance* hero = dungeon->PrimaryPlayerCharacter()) hero->resetDynamicRuntimeData();
    if (ICommandProcessor* processor = Binder::CommandProcessor())
        processor->execute(std::make_shared<CmdChangeGameplayState>(GameplayState::BOSS_START, 0.0f), 0);
}

} // namespace GameLogic
