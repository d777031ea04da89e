#pragma once
#include <string>
#include <vector>

#include "gameplay/records/RoomEndCondition.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

// Ends the current floor with success or failure: marks the room, enters ROOM_COMPLETION,
// interrupts the persistent characters with their skills, and does the floor's bookkeeping
// (monsters killed and paid revives reset while the hero lives; the boss outcome and rewards;
// on success the next challenge floor and a fresh kill count); then raises RoomCompleted.
class CmdCompleteRoom final : public ICommand {
public:
    explicit CmdCompleteRoom(RoomEndCondition endCondition) : m_endCondition(endCondition) {}
    // COMPLETION (the texts are not read).
    explicit CmdCompleteRoom(const std::vector<std::string>&) : m_endCondition(RoomEndCondition::COMPLETION) {}
    engine::Routine executeRoutine() override;

private:
    RoomEndCondition m_endCondition;
};

} // namespace GameLogic
