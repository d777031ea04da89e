#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "app/config/ConfigApp.h"
#include "app/title/ITitleTask.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Api {
class Response;
}

namespace App {

// Asks the server for the newest app version; an installed app that is older stops the
// title at the update dialog, whose button opens the store page.
class TitleAppVersionCheckTask final : public ITitleTask,
                                       public std::enable_shared_from_this<TitleAppVersionCheckTask> {
public:
    static constexpr const char* UPDATE_TITLE = "更新のお知らせ";
    static constexpr const char* UPDATE_MESSAGE = "アプリの更新があります\n最新のアプリをストアからダウンロードします";

    // Routines run on the host (the chain's manager) and end with it; the installed version is
    // the app's own unless given.
    explicit TitleAppVersionCheckTask(engine::Component* host,
                                      std::string appVersion = std::string(ConfigApp::AppVersion))
        : m_host(host), m_appVersion(std::move(appVersion)) {}

    void Execute() override;
    Signal& GetSubject() override { return _subject; }

private:
    static engine::Routine RequestRoutine(std::weak_ptr<TitleAppVersionCheckTask> self);
    void OnAppVersion(const std::shared_ptr<Api::Response>& reply);
    void OpenUpdateDialog(const std::string& storeUrl);

    engine::Ref<engine::Component> m_host;
    std::string m_appVersion;
    Signal _subject;
};

} // namespace App
