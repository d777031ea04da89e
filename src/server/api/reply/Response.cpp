#include "server/api/reply/Response.h"

#include "foundation/formatting/ParseUtil.h"

namespace Api {

int64_t Response::GetServerTime() const { return TryGetServerTime().value_or(0); }

std::optional<int64_t> Response::TryGetServerTime() const {
    if (!ServerTime || ServerTime->empty()) return std::nullopt;
    return ParseUtil::TryParseDateTime(*ServerTime);
}

} // namespace Api
