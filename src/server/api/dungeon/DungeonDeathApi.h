#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "Dungeon/Death" (POST, the flag "UseItem" as 1 or 0): settles the hero's death, with or without a revival item.
class DungeonDeathApi final : public TemplateApi {
public:
    explicit DungeonDeathApi(bool useItem);

protected:
    std::string GetUrlApi() const override { return "Dungeon/Death"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
    std::shared_ptr<ResponseCheck> GetResponseCheck() const override;
};

} // namespace Api
