#pragma once
#include <cstdint>
#include <string_view>

#include "server/api/connector/AbstractApi.h"

namespace Api {

// "Gacha/Roll" (POST): one roll of a roll option (the gacha id) of a lineup; the cost is paid and the drawn pieces
// come back with the lineups as they stand after the roll.
class GachaRollApi final : public AbstractApi {
public:
    static constexpr std::string_view API_URL = "Gacha/Roll";

    GachaRollApi(int32_t gachaShopLineupId, int32_t gachaId);
};

} // namespace Api
