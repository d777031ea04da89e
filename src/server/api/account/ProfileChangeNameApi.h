#pragma once
#include <string>
#include <string_view>

#include "server/api/connector/AbstractApi.h"

namespace Api {

// "Profile/ChangeName" (POST, "PlayerName"): renames the player. The name goes out unchanged;
// the rename screen and the server judge it.
class ProfileChangeNameApi final : public AbstractApi {
public:
    static constexpr std::string_view API_URL = "Profile/ChangeName";

    explicit ProfileChangeNameApi(const std::string& playerName);
};

} // namespace Api
