/*
 * Declares the request that adds a single weapon: the constructor fixes the fields, while the
 * overrides tell the base which address, method and reply parser to use.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "server/api/debug/DebugApi.h"

namespace Api {

// "Debug/AddWeapon" (POST, "DebugKey", "WeaponId", "Rarity", "Attribute"): adds one weapon.
class DebugAddWeapon final : public DebugApi {
public:
    DebugAddWeapon(int32_t weaponId, int32_t rarity, int32_t attribute);

protected:
    std::string GetUrlApi() const override { return "Debug/AddWeapon"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }

private:
    // Called once, from the constructor, after the base has made the field map.
    void SetApiData(int32_t weaponId, int32_t rarity, int32_t attribute);
};

} // namespace Api
