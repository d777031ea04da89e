/*
 * Waits until no API call is running, downloads the master data, then sends the two account
 * requests. Execute starts the routine on the host, the download's callback leads to OnComplete,
 * and the user reply fires the signal. Routine and callbacks hold weak pointers, so they do not
 * keep the task alive.
 */
#include "app/title/TitleDataDownloadTask.h"

#include "app/context/Binder.h"
#include "app/context/IMasterDownloadSystem.h"
#include "engine/Log.h"
#include "server/Binder.h"
#include "server/api/account/LoginApi.h"
#include "server/api/account/UserApi.h"

namespace App {

void TitleDataDownloadTask::Execute() {
    engine::Component* host = m_host.Get();
    if (!host) {
        engine::Log::Error("TitleDataDownloadTask: the title has gone; no download");
        return;
    }
    host->StartRoutine(DownloadRoutine(weak_from_this()));
}

engine::Routine TitleDataDownloadTask::DownloadRoutine(std::weak_ptr<TitleDataDownloadTask> self) {
    // Checked once a frame; with no connector there is nothing to wait for.
    while (true) {
        Api::IAPIConnector* connector = Api::Binder::ApiConnector();
        if (!connector || !connector->NowConnecting()) break;
        co_await engine::NextFrame{};
    }
    IMasterDownloadSystem* master = Binder::MasterDownloadSystem();
    if (!master) {
        engine::Log::Error("TitleDataDownloadTask: no master-data download");
        co_return;
    }
    master->Download(
        [self] {
            if (auto task = self.lock()) task->OnComplete();
        },
        {});
}

void TitleDataDownloadTask::OnComplete() {
    std::weak_ptr<TitleDataDownloadTask> self = weak_from_this();
    Api::UserApi user;
    user.SetSucceededAction([self](const std::shared_ptr<Api::Response>&) {
        if (auto task = self.lock()) task->_subject.OnNext(Reactive::Unit{});
    });
    user.Request();
    // Sent without a handler: the signal hangs on the user reply alone.
    Api::LoginApi().Request();
}

} // namespace App
