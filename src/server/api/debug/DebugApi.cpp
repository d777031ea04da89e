/*
 * Guards the sending of debug requests. Each Request asks AllowedKey, which reads the settings and
 * the selected server afresh. With a key the normal send follows; without one the failure actions
 * run instead.
 */
#include "server/api/debug/DebugApi.h"

#include <cctype>

#include "app/config/ConfigApi.h"
#include "app/config/IServerSelection.h"
#include "app/context/Binder.h"
#include "engine/Log.h"
#include "platform/Settings.h"
#include "server/api/connector/eErrorCode.h"

namespace Api {

namespace {

// Lets addresses that differ only in trailing slashes compare equal; a text of slashes alone
// becomes empty.
std::string WithoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

bool IsKey(const std::string& key) {
    if (key.size() != 32) return false;
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

} // namespace

// Request replaces this value just before sending.
DebugApi::DebugApi() { m_connectData->Parameters = ParameterMap{{"DebugKey", ""}}; }

std::optional<std::string> DebugApi::AllowedKey(std::string* why) {
    // Stores the reason only if the caller passed a place for it.
    auto refuse = [&](const char* reason) -> std::optional<std::string> {
        if (why) *why = reason;
        return std::nullopt;
    };
    const std::optional<std::string> server = platform::Settings::Get(DEBUG_SERVER_SETTING);
    if (!server || WithoutTrailingSlash(*server).empty()) return refuse("no development server is set");
    const App::IServerSelection* selection = App::Binder::ServerSelection();
    // With no server selection registered, the product server's entry is compared instead.
    const App::ServerEntry& selected = selection ? selection->SelectedServer() : App::ConfigApi::PRODUCT_SERVER_ENTRY();
    if (WithoutTrailingSlash(selected.Url) != WithoutTrailingSlash(*server))
        return refuse("the selected server is not the development server");
    std::optional<std::string> key = platform::Settings::Get(DEBUG_KEY_SETTING);
    if (!key || !IsKey(*key)) return refuse("the debug key is not set, or is not 32 letters and digits");
    return key;
}

void DebugApi::Request() {
    Setup();
    std::string why;
    const std::optional<std::string> key = AllowedKey(&why);
    if (!key) {
        engine::Log::Error("debug request not sent (" + why + "): " + m_connectData->Url);
        m_connectData->OnFailed(static_cast<int32_t>(eErrorCode::NETWORK));
        return;
    }
    // The key enters the fields only here, once the check has passed.
    m_connectData->Parameters->Set("DebugKey", *key);
    AbstractApi::Request();
}

} // namespace Api
