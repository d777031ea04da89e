#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "server/api/debug/DebugApi.h"

namespace Api {

// "Debug/AddWeaponRarityAll" (POST, "DebugKey", "Rarity"): adds one of every weapon at the rarity.
class DebugAddWeaponRarityAll final : public DebugApi {
public:
    explicit DebugAddWeaponRarityAll(int32_t rarity);

protected:
    std::string GetUrlApi() const override { return "Debug/AddWeaponRarityAll"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }

private:
    void SetApiData(int32_t rarity);
};

} // namespace Api
