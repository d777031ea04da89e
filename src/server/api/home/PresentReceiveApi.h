#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "server/api/connector/AbstractApi.h"

namespace Api {

// "Present/Receive" (POST, "Id"): takes one present, or several at once, out of the box.
class PresentReceiveApi final : public AbstractApi {
public:
    static constexpr std::string_view API_URL = "Present/Receive";

    explicit PresentReceiveApi(int32_t presentId);
    explicit PresentReceiveApi(std::span<const int32_t> presentIds);

private:
    void MakePresentRecieveApi(std::span<const int32_t> presentIds);
};

} // namespace Api
