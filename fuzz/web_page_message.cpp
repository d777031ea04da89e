// Messages that a server web page posts to the app: parsed and acted on against a badge row,
// with the browser replaced by a recording stand-in.
#include <memory>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/Log.h"
#include "gamedata/UserData.h"
#include "gamedata/user/UserBadge.h"
#include "gameplay/Binder.h"
#include "platform/PreferenceStore.h"
#include "platform/UrlOpener.h"
#include "server/api/reply/WebViewResponse.h"
#include "ui/Binder.h"
#include "ui/EventBus.h"

// The seeds cover three actions, a signed number between spaces, empty data, and a null action
// that follows its data.
std::vector<std::string> FuzzSeeds() {
    return {
        R"({"action":"noticeBadge","data":"3"})",
        R"({"action":"noticeBadge","data":" -12 "})",
        R"({"action":"link","data":"https://example.com/a?b=c"})",
        R"({"action":"notice","data":""})",
        R"({"data":"1","action":null})",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The set-up runs on the first input alone. Later inputs share the same user data, badge row
    // and preferences, so what one message changes is still there for the next.
    static const bool ready = [] {
        engine::Log::SetEnabled(false);
        platform::PreferenceStore::SetDefault(
            std::make_unique<platform::PreferenceStore>(FuzzTempDir("web_page_message") / "prefs"));
        static auto user = std::make_shared<GameLogic::UserData>();
        GameLogic::Binder::SetUserData(user);
        // One default row is imported so that a badge message has a row to act on.
        user->UserBadge->Import({std::make_shared<GameLogic::UserBadge::Data>()});
        AppPlayerView::Binder::SetEventBus(std::make_shared<AppPlayerView::EventBus>());
        platform::UrlOpener::SetDefault(std::make_unique<platform::RecordingUrlOpener>());
        return true;
    }();
    (void)ready;
    // No result is checked: an input counts as a finding only if it crashes, hangs or trips a
    // sanitizer.
    Api::WebViewResponse::ParseAndRun(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
