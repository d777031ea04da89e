#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "Dungeon/BackHome" (POST, "LastFloor", and the flags "IsDeath" and "UseTicket" as 1 or 0): ends the run.
class DungeonBackHomeApi final : public TemplateApi {
public:
    DungeonBackHomeApi(int32_t lastFloor, bool isDeath, bool useTicket);

protected:
    std::string GetUrlApi() const override { return "Dungeon/BackHome"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
    std::shared_ptr<ResponseCheck> GetResponseCheck() const override;
};

} // namespace Api
