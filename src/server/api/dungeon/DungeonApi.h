#pragma once
#include <memory>
#include <string>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "Dungeon" (GET, no fields): the progress per dungeon and every dungeon master row.
class DungeonApi final : public TemplateApi {
public:
    DungeonApi();

protected:
    std::string GetUrlApi() const override { return "Dungeon"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Get; }
};

} // namespace Api
