#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/http/HttpTransfer.h"
#include "server/api/connector/ApiBaseConnection.h"
#include "server/api/connector/ParameterMap.h"

namespace Api {

// A POST exchange, started at once.
class ApiPostConnection final : public ApiBaseConnection {
public:
    ApiPostConnection(std::string_view url, const std::optional<ParameterMap>& parameters,
                      const platform::HttpHeaders& headers);

    // The form encoding of the pairs in order (possibly empty); a single zero byte when the
    // request has no parameter map at all.
    static std::string BuildBody(const std::optional<ParameterMap>& parameters);
};

} // namespace Api
