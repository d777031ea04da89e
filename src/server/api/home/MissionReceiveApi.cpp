/*
 * Builds the reward request in one of two forms, chosen by the constructor's argument type: an
 * integer names one mission, a tab names a whole mission type.
 */
#include "server/api/home/MissionReceiveApi.h"

#include "server/api/home/MissionReceiveResponseParser.h"
#include "server/api/connector/RequestField.h"

namespace Api {

MissionReceiveApi::MissionReceiveApi(int32_t missionId) {
    MakeMissionReceiveApi();
    m_connectData->Parameters = ParameterMap{{"MissionId", RequestField::FromInteger(missionId)}, {"Type", ""}};
}

MissionReceiveApi::MissionReceiveApi(AppPlayerView::IMissionMenu::State tab) {
    MakeMissionReceiveApi();
    // No MissionId is sent in this form; the Daily tab, for example, sends Type 2 alone.
    m_connectData->Parameters = ParameterMap{{"Type", RequestField::FromInteger(GetMissionType(tab))}};
}

int32_t MissionReceiveApi::GetMissionType(AppPlayerView::IMissionMenu::State tab) {
    using State = AppPlayerView::IMissionMenu::State;
    switch (tab) {
    case State::Daily: return 2;
    case State::Normal: return 1;
    case State::Special: return 3;
    case State::Event: return 4;
    }
    // Reached only by a tab value outside the cases above, which is then treated like Normal.
    return 1;
}

void MissionReceiveApi::MakeMissionReceiveApi() {
    SetEndpoint(ConnectType::Post, API_URL, std::make_shared<MissionReceiveResponseParser>());
}

} // namespace Api
