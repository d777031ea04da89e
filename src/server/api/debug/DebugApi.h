#pragma once
#include <optional>
#include <string>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// The base of the "Debug/" requests, which change an account directly. They go out only to a
// development server: the setting "api.debug_server" must name the selected server's base
// address and the setting "api.debug_key" must hold the access key (32 letters and digits),
// which travels as the first field, "DebugKey". Towards any other server, or without the key,
// Request sends nothing: it logs why (never the key) and the failure actions get the network
// failure code.
class DebugApi : public TemplateApi {
public:
    static constexpr const char* DEBUG_SERVER_SETTING = "api.debug_server";
    static constexpr const char* DEBUG_KEY_SETTING = "api.debug_key";

    void Request() override;

    // The access key when debug requests may go to the selected server; nothing (and the reason
    // in `why`) otherwise.
    static std::optional<std::string> AllowedKey(std::string* why = nullptr);

protected:
    // Starts the field list with the key's place.
    DebugApi();
};

} // namespace Api
