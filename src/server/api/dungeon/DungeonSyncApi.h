#pragma once
#include <string>
#include <string_view>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "Dungeon/Sync" (POST): the run's action history as three JSON texts, "Data" (the dungeon
// history), "Check" (the action history) and "Mission" (the mission history). With show false
// it runs silently: no connecting indicator, no error dialog, no retry choice.
class DungeonSyncApi final : public TemplateApi {
public:
    static constexpr std::string_view API_URL = "Dungeon/Sync";

    DungeonSyncApi(std::string dungeonHistory, std::string actionHistory, std::string missionHistory, bool show);

protected:
    std::string GetUrlApi() const override { return std::string(API_URL); }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
    std::shared_ptr<ResponseCheck> GetResponseCheck() const override;
};

} // namespace Api
