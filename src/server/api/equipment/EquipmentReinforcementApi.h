#pragma once
#include <cstdint>
#include <string_view>

#include "gamedata/master/KindInformation.h"
#include "server/api/connector/TemplateApi.h"

namespace Api {

// "Equipment/Reinforcement" (POST): raises one piece, named by its drop count and its kind
// (weapon or armour), to the level after.
class EquipmentReinforcementApi final : public TemplateApi {
public:
    static constexpr std::string_view API_URL = "Equipment/Reinforcement";

    EquipmentReinforcementApi(int32_t dropCount, GameLogic::KindInformation::Kind kind, int32_t afterLevel);

protected:
    std::string GetUrlApi() const override { return std::string(API_URL); }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
};

} // namespace Api
