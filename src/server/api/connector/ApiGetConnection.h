#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/http/HttpTransfer.h"
#include "server/api/connector/ApiBaseConnection.h"
#include "server/api/connector/ParameterMap.h"

namespace Api {

// A GET exchange, started at once.
class ApiGetConnection final : public ApiBaseConnection {
public:
    ApiGetConnection(std::string_view url, const std::optional<ParameterMap>& parameters,
                     const platform::HttpHeaders& headers);

    // The url followed by "?" and "key=value," for each pair in order, without the last
    // comma; nothing is escaped (the server reads the values as they stand, commas of a list
    // included). The url alone when there are no pairs.
    static std::string BuildUrl(std::string_view url, const std::optional<ParameterMap>& parameters);

    // The first field that cannot travel unescaped in a query, or null when all can: a key or
    // value holding "?", "&", "#", a space or a control character would end the query or the
    // address early, or be read as another field; a key also must not hold "=" or ",".
    static const std::string* UnsendableField(const std::optional<ParameterMap>& parameters);
};

} // namespace Api
