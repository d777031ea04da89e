#include "app/title/TitleAppVersionCheckTask.h"

#include "app/title/DottedVersion.h"
#include "engine/Log.h"
#include "gameplay/Binder.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/commands/account/CmdCallApi.h"
#include "platform/UrlOpener.h"
#include "server/Binder.h"
#include "server/api/account/AppVersionApi.h"
#include "server/api/account/AppVersionApiResponse.h"
#include "ui/Binder.h"
#include "ui/menus/dialogs/CommonButtonMessageMenu.h"

namespace App {

void TitleAppVersionCheckTask::Execute() {
    engine::Component* host = m_host.Get();
    if (!host) {
        engine::Log::Error("TitleAppVersionCheckTask: the title has gone; no version check");
        return;
    }
    host->StartRoutine(RequestRoutine(weak_from_this()));
}

engine::Routine TitleAppVersionCheckTask::RequestRoutine(std::weak_ptr<TitleAppVersionCheckTask> self) {
    // The command drops a request while another is in flight (the start-up's "Login", say),
    // and the chain would then wait for ever: send only once the connector is idle.
    while (true) {
        Api::IAPIConnector* connector = Api::Binder::ApiConnector();
        if (!connector) {
            engine::Log::Error("TitleAppVersionCheckTask: no API connector");
            co_return;
        }
        if (!connector->NowConnecting()) break;
        co_await engine::NextFrame{};
    }
    GameLogic::ICommandProcessor* commands = GameLogic::Binder::CommandProcessor();
    if (!commands) {
        engine::Log::Error("TitleAppVersionCheckTask: no command processor");
        co_return;
    }
    auto api = std::make_shared<Api::AppVersionApi>();
    api->SetSucceededAction([self](const std::shared_ptr<Api::Response>& reply) {
        if (auto task = self.lock()) task->OnAppVersion(reply);
    });
    commands->execute(std::make_shared<GameLogic::CmdCallApi>(api), 0);
}

void TitleAppVersionCheckTask::OnAppVersion(const std::shared_ptr<Api::Response>& reply) {
    const auto* version = dynamic_cast<const Api::AppVersionApiResponse*>(reply.get());
    const std::string serverText = version && version->Data ? version->Data->AppVersion : std::string();
    const auto installed = DottedVersion::Parse(m_appVersion);
    const auto newest = DottedVersion::Parse(serverText);
    // A text that is not a dotted version must not stop every player at the title.
    if (!installed || !newest) {
        engine::Log::Error("TitleAppVersionCheckTask: cannot compare the app version \"" + m_appVersion +
                           "\" with the server's \"" + serverText + "\"; going on");
        _subject.OnNext(Reactive::Unit{});
        return;
    }
    if (DottedVersion::Compare(*installed, *newest) >= 0) {
        _subject.OnNext(Reactive::Unit{});
        return;
    }
    OpenUpdateDialog(version->Data->PlayStoreUrl);
}

void TitleAppVersionCheckTask::OpenUpdateDialog(const std::string& storeUrl) {
    using AppPlayerView::CommonButtonMessageMenu;
    AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem();
    if (!menus) {
        engine::Log::Error("TitleAppVersionCheckTask: no menu stack for the update dialog");
        return;
    }
    // The chain stops here, so the dialog must not be lost to a transition that happens to run.
    menus->TransitionToMenuWhenReady<CommonButtonMessageMenu>(CommonButtonMessageMenu::MakeButtonMenuFormat(
        AppPlayerView::MenuSize::S, UPDATE_TITLE, UPDATE_MESSAGE, {},
        [storeUrl] { platform::UrlOpener::Get().Open(storeUrl); }, AppPlayerView::TextAnchor::MiddleCenter));
}

} // namespace App
