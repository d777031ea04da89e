#pragma once
#include <string>
#include <string_view>

#include "app/config/ServerEntry.h"

namespace App {

// Settings of the game API.
class ConfigApi {
public:
    static constexpr int VERSION_NUMBER = 1;
    static constexpr std::string_view VERSION = "v1"; // "v{0}" with VERSION_NUMBER
    static constexpr int RETRY_MAX_COUNT = 5;

    // The 40-character salt shared with the server (setting "api.check_salt"). Never logged.
    static const std::string& CHECK_SALT();
    // The production server: "production", "本番", the base address (setting "server.base_url")
    // and its debug key (setting "server.debug_key").
    static const ServerEntry& PRODUCT_SERVER_ENTRY();

    // "{0}/{1}/{2}": the selected server's address (the production entry while no server
    // selection is registered), VERSION and the path.
    static std::string CreateUrl(std::string_view path);
    static std::string CreateUrl(const ServerEntry& server, std::string_view path);
};

} // namespace App
