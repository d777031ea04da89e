#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "Dungeon/Challenge" (POST, "DungeonId" and "MysetId"): starts a run with that loadout.
class DungeonChallengeApi final : public TemplateApi {
public:
    DungeonChallengeApi(int32_t dungeonId, int32_t mysetId);

protected:
    std::string GetUrlApi() const override { return "Dungeon/Challenge"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
    std::shared_ptr<ResponseCheck> GetResponseCheck() const override;
};

} // namespace Api
