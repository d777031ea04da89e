#pragma once
#include <memory>
#include <string_view>

#include "server/api/master/MasterApiResponse.h"
#include "server/api/reply/ResponseParser.h"

namespace Api {

// Reads the master reply once: the envelope by field name, the tables' rows kept as parsed
// (a whole-game reply is megabytes; its rows are decoded only by the tables that take them).
class MasterResponseParser final : public ResponseParser {
public:
    bool SetResponse(std::string_view text) override;
    std::shared_ptr<MasterApiResponse> Reply() const { return std::static_pointer_cast<MasterApiResponse>(Response); }
};

} // namespace Api
