#include "gameplay/commands/rewards/CmdTrackingMission.h"

#include <memory>

#include "engine/Log.h"
#include "server/api/home/MissionTrackingApi.h"

namespace GameLogic {

engine::Routine CmdTrackingMission::executeRoutine() {
    // Shared with the callbacks, which may run after a stopped command is gone.
    auto answered = std::make_shared<bool>(false);
    Api::MissionTrackingApi api(m_TrackingType);
    api.SetSucceededAction([answered](const std::shared_ptr<Api::Response>&) { *answered = true; });
    api.SetFailedAction([answered](int32_t) {
        engine::Log::Error("通信しっぱい");
        *answered = true;
    });
    api.Request();
    while (!*answered) co_await engine::NextFrame{};
}

} // namespace GameLogic
