#pragma once
#include <memory>
#include <string>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "Dungeon/AdRewardReceive" (POST): grants the drawn reward after the video was watched to its
// end. It carries nothing of the player's: the one fixed field "Hoge".
class DungeonAdRewardReceiveApi final : public TemplateApi {
public:
    DungeonAdRewardReceiveApi();

protected:
    std::string GetUrlApi() const override { return "Dungeon/AdRewardReceive"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
};

} // namespace Api
