#pragma once
#include <cstdint>

#include "gameplay/commands/ICommand.h"

namespace GameLogic {

// Enters a dungeon: asks the server whether a run is in progress ("Dungeon"); resumes it from
// the unfinished-run file when so, else opens a new run with the loadout ("Dungeon/Challenge").
// Reports through ChallengeDungeon: 0 when the dungeon scene may load, else the error code.
class CmdChallengeDungeon final : public ICommand {
public:
    CmdChallengeDungeon(int32_t dungeonId, int32_t mysetId) : m_dungeonId(dungeonId), m_mysetId(mysetId) {}
    // With the main loadout (loadout 1, logged, when the user has none).
    explicit CmdChallengeDungeon(int32_t dungeonId);

    engine::Routine executeRoutine() override;

    int32_t DungeonId() const { return m_dungeonId; }
    int32_t MysetId() const { return m_mysetId; }

private:
    int32_t m_dungeonId;
    int32_t m_mysetId;
};

} // namespace GameLogic
