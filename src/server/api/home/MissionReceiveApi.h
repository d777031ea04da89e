#pragma once
#include <cstdint>
#include <string_view>

#include "server/api/connector/AbstractApi.h"
#include "ui/IMissionMenu.h"

namespace Api {

// "Mission/Receive" (POST): receives the reward of one mission ("MissionId" and an empty
// "Type"), or of every finished mission of a tab ("Type" alone).
class MissionReceiveApi final : public AbstractApi {
public:
    static constexpr std::string_view API_URL = "Mission/Receive";

    explicit MissionReceiveApi(int32_t missionId);
    explicit MissionReceiveApi(AppPlayerView::IMissionMenu::State tab);

    // The server's mission type of a tab: Daily 2, Normal 1, Special 3, Event 4; 1 for any
    // other value.
    static int32_t GetMissionType(AppPlayerView::IMissionMenu::State tab);

private:
    void MakeMissionReceiveApi();
};

} // namespace Api
