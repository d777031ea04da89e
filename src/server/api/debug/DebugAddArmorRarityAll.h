#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "server/api/debug/DebugApi.h"

namespace Api {

// "Debug/AddArmorRarityAll" (POST, "DebugKey", "Rarity"): adds one of every armour piece at the rarity.
class DebugAddArmorRarityAll final : public DebugApi {
public:
    explicit DebugAddArmorRarityAll(int32_t rarity);

protected:
    std::string GetUrlApi() const override { return "Debug/AddArmorRarityAll"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }

private:
    void SetApiData(int32_t rarity);
};

} // namespace Api
