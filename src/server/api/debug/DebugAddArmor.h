/*
 * Declares a request that takes its values at construction and gives its path, method and parser
 * through overrides.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "server/api/debug/DebugApi.h"

namespace Api {

// "Debug/AddArmor" (POST, "DebugKey", "ArmorId", "Rarity", "Attribute"): adds one armour piece.
class DebugAddArmor final : public DebugApi {
public:
    DebugAddArmor(int32_t armorId, int32_t rarity, int32_t attribute);

protected:
    // Relative to the selected server, not a full address.
    std::string GetUrlApi() const override { return "Debug/AddArmor"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }

private:
    // Called from the constructor, so the fields are set before Request can run.
    void SetApiData(int32_t armorId, int32_t rarity, int32_t attribute);
};

} // namespace Api
