/*
 * Starts the content update through the asset manager and turns the bus's end event into this
 * task's signal. The subscription holds a weak pointer, so the task must be owned by a shared_ptr,
 * and an end event after its death does nothing.
 */
#include "app/title/TitleAssetBundleDownloadTask.h"

#include "app/context/Binder.h"
#include "app/context/IEventBus.h"
#include "engine/Log.h"
#include "server/content/IAssetManager.h"
#include "ui/Binder.h"

namespace App {

TitleAssetBundleDownloadTask::~TitleAssetBundleDownloadTask() { Unsubscribe(); }

void TitleAssetBundleDownloadTask::Execute() {
    IAssetManager* assets = Binder::AssetManager();
    IEventBus* bus = Binder::EventBus();
    if (!assets || !bus) {
        engine::Log::Error("TitleAssetBundleDownloadTask: no asset service or application event bus");
        return;
    }
    assets->LoadManifestToCall();
    // Execute may run again; dropping the earlier subscription first keeps one end event from
    // being handled twice.
    Unsubscribe();
    std::weak_ptr<TitleAssetBundleDownloadTask> self = weak_from_this();
    m_endSubscription = bus->OnAssetBundleDownloadEnd().Subscribe([self] {
        if (auto task = self.lock()) task->OnAssetBundleDownloadEnd();
    });
}

void TitleAssetBundleDownloadTask::OnAssetBundleDownloadEnd() {
    if (AppPlayerView::IConnectingViewSystem* connecting = AppPlayerView::Binder::ConnectingViewSystem())
        connecting->ForceShowUI(false);
    Unsubscribe();
    _subject.OnNext(Reactive::Unit{});
}

void TitleAssetBundleDownloadTask::Unsubscribe() {
    // Zero means no subscription, so the destructor may call this again after the end handler has.
    if (m_endSubscription == 0) return;
    if (IEventBus* bus = Binder::EventBus()) bus->OnAssetBundleDownloadEnd().Unsubscribe(m_endSubscription);
    m_endSubscription = 0;
}

} // namespace App
