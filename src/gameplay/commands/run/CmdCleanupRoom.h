#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class IRoom;

// Tears down a floor: the boost boxes go, the remaining monsters are killed once the queued
// kills have been delivered, and the floor flags are reset once every dead body is gone. A
// change that is not seamless also forgets the room's scene (and the run's link to the room,
// which may end the room object itself).
class CmdCleanupRoom final : public ICommand {
public:
    CmdCleanupRoom(IRoom* room, bool seamlessTransition) : m_room(room), m_seamlessTransition(seamlessTransition) {}
    engine::Routine executeRoutine() override;

private:
    // The run owns the room; the room is not touched after it has been detached.
    IRoom* m_room;
    bool m_seamlessTransition;
};

} // namespace GameLogic
