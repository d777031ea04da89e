#pragma once
#include "gamedata/master/MissionTrackingType.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

// Sends "Mission/Tracking" for the tracking type and waits until the server has answered: its
// reply refreshes the mission tables; a failure is logged and also ends the wait.
class CmdTrackingMission final : public ICommand {
public:
    explicit CmdTrackingMission(MissionTrackingType::Type trackingType) : m_TrackingType(trackingType) {}
    engine::Routine executeRoutine() override;

private:
    MissionTrackingType::Type m_TrackingType;
};

} // namespace GameLogic
