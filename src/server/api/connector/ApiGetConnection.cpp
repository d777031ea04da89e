/*
 * Builds the address of a GET as plain text and starts the transfer with it. The constructor does
 * not run the field check, so that is up to the caller beforehand.
 */
#include "server/api/connector/ApiGetConnection.h"

namespace Api {

std::string ApiGetConnection::BuildUrl(std::string_view url, const std::optional<ParameterMap>& parameters) {
    std::string out(url);
    if (!parameters || parameters->empty()) return out;
    out.push_back('?');
    // For a=1 and b=2 this gives "?a=1,b=2,", and pop_back then takes off the last comma.
    for (const auto& [key, value] : *parameters) out.append(key).append("=").append(value).append(",");
    out.pop_back();
    return out;
}

namespace {

bool IsUnsafe(std::string_view text, bool isKey) {
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f || c == '?' || c == '&' || c == '#' || c == ' ') return true;
        // A value may hold both: "1,2" is a list.
        if (isKey && (c == '=' || c == ',')) return true;
    }
    return false;
}

} // namespace

const std::string* ApiGetConnection::UnsendableField(const std::optional<ParameterMap>& parameters) {
    if (!parameters) return nullptr;
    // The result points into the caller's map and holds only while that map is unchanged.
    for (const auto& [key, value] : *parameters)
        if (key.empty() || IsUnsafe(key, true) || IsUnsafe(value, false)) return &key;
    return nullptr;
}

ApiGetConnection::ApiGetConnection(std::string_view url, const std::optional<ParameterMap>& parameters,
                                   const platform::HttpHeaders& headers) {
    SetWww(platform::HttpTransfer::Get(BuildUrl(url, parameters), headers));
}

} // namespace Api
