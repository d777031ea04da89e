#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "Dungeon/AdRewardLot" (POST, "Floor"): draws the reward of an in-dungeon video. Silent: no
// connecting indicator, no error dialog, no retry choice; a failure only reaches the caller.
class DungeonAdRewardLotApi final : public TemplateApi {
public:
    static constexpr std::string_view API_URL = "Dungeon/AdRewardLot";

    explicit DungeonAdRewardLotApi(int32_t floor);

protected:
    std::string GetUrlApi() const override { return std::string(API_URL); }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
};

} // namespace Api
