/*
 * Joins server address, version and path with slashes to make request addresses, and takes the
 * salt and the production entry's values from BuildSettings. The path-only overload just picks the
 * server, then hands over to the other overload for the joining.
 */
#include "app/config/ConfigApi.h"

#include "app/config/BuildSettings.h"
#include "app/context/Binder.h"

namespace App {

const std::string& ConfigApi::CHECK_SALT() { return BuildSettings::RequestSalt(); }

const ServerEntry& ConfigApi::PRODUCT_SERVER_ENTRY() {
    static const ServerEntry entry{"production", BuildSettings::ServerBaseUrl(), "本番",
                                   BuildSettings::ServerDebugKey()};
    return entry;
}

std::string ConfigApi::CreateUrl(const ServerEntry& server, std::string_view path) {
    std::string url;
    // The 2 counts the two slashes, so the appends need no further allocation.
    url.reserve(server.Url.size() + VERSION.size() + path.size() + 2);
    url.append(server.Url).append("/").append(VERSION).append("/").append(path);
    return url;
}

std::string ConfigApi::CreateUrl(std::string_view path) {
    if (auto selection = Binder::ServerSelection()) return CreateUrl(selection->SelectedServer(), path);
    return CreateUrl(PRODUCT_SERVER_ENTRY(), path);
}

} // namespace App
