/*
 * Starts a GET transfer with the parameters written into the URL.
 */
#include "server/api/ApiGetConnection.h"

namespace Api {

std::string ApiGetConnection::BuildUrl(std::string_view url, const std::optional<ParameterMap>& parameters) {
    std::string out(url);
    if (!parameters || parameters->empty()) return out;
    out.push_back('?');
    // Every pair ends with a separator and pop_back removes the last: "u" with a=1 grows to
    // "u?a=1," and ends as "u?a=1". The early return above guarantees there is one to remove.
    for (const auto& [key, value] : *parameters) out.append(key).append("=").append(value).append(",");
    out.pop_back();
    return out;
}

ApiGetConnection::ApiGetConnection(std::string_view url, const std::optional<ParameterMap>& parameters,
                                   const platform::HttpHeaders& headers) {
    SetWww(platform::HttpTransfer::Get(BuildUrl(url, parameters), headers));
}

} // namespace Api
