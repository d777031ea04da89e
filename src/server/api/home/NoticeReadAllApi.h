#pragma once
#include <string_view>

#include "server/api/connector/AbstractApi.h"

namespace Api {

// "Notice/ReadAll" (GET, no query): marks every notice read.
class NoticeReadAllApi final : public AbstractApi {
public:
    static constexpr std::string_view API_URL = "Notice/ReadAll";

    NoticeReadAllApi();
};

} // namespace Api
