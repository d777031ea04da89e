/*
 * Wires the title's tasks into a chain and moves it forward on their signals. Start makes the
 * tasks that the scene does not hold, subscribes the next Run method to the signal of the step
 * before it, and then starts the first splash. Each step goes through Run, which records the task
 * and executes it. The agreement is the one branching step: its result leads to the push
 * notification task, straight to the version check, or back to a fresh load of the title.
 */
#include "app/title/TitleTaskManager.h"

#include "app/context/Binder.h"
#include "app/context/ISceneSystem.h"
#include "app/title/TitleAppVersionCheckTask.h"
#include "app/title/TitleAssetBundleDownloadTask.h"
#include "app/title/TitleDataDownloadTask.h"
#include "app/title/TitleLogoTask.h"
#include "app/title/TitleNoticeTask.h"
#include "app/title/TitlePushNotificationTask.h"
#include "app/title/TitleSplashLogoTask.h"
#include "app/title/TitleTransitionCheckTask.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/ISoundSystem.h"

namespace App {

namespace {
using Unit = Reactive::Unit;

void ActivateTask(engine::Component* task) {
    if (task) task->gameObject()->SetActive(true);
}
} // namespace

TitleTaskManager::~TitleTaskManager() { ReleaseTasks(); }

void TitleTaskManager::Start() {
    ActivateTask(_titleSplashLogoTask1.Get());
    ActivateTask(_titleSplashLogoTask2.Get());
    ActivateTask(_titleNoticeTask.Get());
    ActivateTask(_titleLogoTask.Get());

    m_pushNotificationTask = std::make_shared<TitlePushNotificationTask>();
    m_agreementTask = std::make_shared<TitleAgreementTask>(this);
    m_appVersionCheckTask = std::make_shared<TitleAppVersionCheckTask>(this);
    m_dataDownloadTask = std::make_shared<TitleDataDownloadTask>(this);
    m_assetBundleDownloadTask = std::make_shared<TitleAssetBundleDownloadTask>();
    m_transitionCheckTask = std::make_shared<TitleTransitionCheckTask>(gameObject());

    engine::Object* owner = gameObject();
    auto then = [this](void (TitleTaskManager::*next)()) { return [this, next](const Unit&) { (this->*next)(); }; };
    // The subscriptions are all in place before RunSplash1, so a task that signals from inside its
    // own Execute still moves the chain on.
    if (auto* t = _titleSplashLogoTask1.Get()) t->GetSubject().Subscribe(owner, then(&TitleTaskManager::RunSplash2));
    if (auto* t = _titleSplashLogoTask2.Get()) t->GetSubject().Subscribe(owner, then(&TitleTaskManager::RunNotice));
    if (auto* t = _titleNoticeTask.Get()) t->GetSubject().Subscribe(owner, then(&TitleTaskManager::RunTitleLogo));
    if (auto* t = _titleLogoTask.Get()) t->GetSubject().Subscribe(owner, then(&TitleTaskManager::RunAgreement));
    m_agreementTask->GetResultSubject().Subscribe(
        owner, [this](const TitleAgreementTask::TitleAgreementResult& result) { OnAgreement(result); });
    m_pushNotificationTask->GetSubject().Subscribe(owner, then(&TitleTaskManager::RunAppVersionCheck));
    m_appVersionCheckTask->GetSubject().Subscribe(owner, then(&TitleTaskManager::RunDataDownload));
    m_dataDownloadTask->GetSubject().Subscribe(owner, then(&TitleTaskManager::RunAssetBundleDownload));
    m_assetBundleDownloadTask->GetSubject().Subscribe(owner, then(&TitleTaskManager::RunTransitionCheck));

    RunSplash1();
    if (AppPlayerView::ISoundSystem* sound = Binder::SoundSystem())
        if (AppPlayerView::IBgmController* bgm = sound->BgmController())
            bgm->PlayBgm(AppPlayerView::ISoundResource::BGM::Title, 0);
}

void TitleTaskManager::OnDestroy() { ReleaseTasks(); }

void TitleTaskManager::ReleaseTasks() {
    // m_current is a bare pointer that may name one of the tasks released below, so it is cleared
    // first. Both OnDestroy and the destructor come here; a second pass finds null pointers and
    // changes nothing.
    m_current = nullptr;
    m_pushNotificationTask.reset();
    m_agreementTask.reset();
    m_appVersionCheckTask.reset();
    m_dataDownloadTask.reset();
    m_assetBundleDownloadTask.reset();
    m_transitionCheckTask.reset();
}

void TitleTaskManager::Run(ITitleTask* task, void (TitleTaskManager::*next)()) {
    if (!task) {
        engine::Log::Error("TitleTaskManager: the title scene lacks a task; going on without it");
        // With the second splash missing, the first one's signal calls RunSplash2, which logs and
        // calls RunNotice at once. A null next, as the tasks made in Start pass, stops the chain
        // here.
        if (next) (this->*next)();
        return;
    }
    // Set before Execute: if the task signals at once, the nested Run records the later task, and
    // nothing here overwrites it afterwards.
    m_current = task;
    task->Execute();
}

void TitleTaskManager::RunSplash1() { Run(_titleSplashLogoTask1.Get(), &TitleTaskManager::RunSplash2); }
void TitleTaskManager::RunSplash2() { Run(_titleSplashLogoTask2.Get(), &TitleTaskManager::RunNotice); }
void TitleTaskManager::RunNotice() { Run(_titleNoticeTask.Get(), &TitleTaskManager::RunTitleLogo); }
void TitleTaskManager::RunTitleLogo() { Run(_titleLogoTask.Get(), &TitleTaskManager::RunAgreement); }
// From here on the tasks come from Start rather than the scene, so a null one has been released
// and the chain must stop.
void TitleTaskManager::RunAgreement() { Run(m_agreementTask.get(), nullptr); }
void TitleTaskManager::RunPushNotification() { Run(m_pushNotificationTask.get(), nullptr); }
void TitleTaskManager::RunAppVersionCheck() { Run(m_appVersionCheckTask.get(), nullptr); }
void TitleTaskManager::RunDataDownload() { Run(m_dataDownloadTask.get(), nullptr); }
void TitleTaskManager::RunAssetBundleDownload() { Run(m_assetBundleDownloadTask.get(), nullptr); }
void TitleTaskManager::RunTransitionCheck() { Run(m_transitionCheckTask.get(), nullptr); }

void TitleTaskManager::OnAgreement(TitleAgreementTask::TitleAgreementResult result) {
    switch (result) {
    // Yes reaches the version check too, by way of the push notification task's signal; Skip goes
    // there directly.
    case TitleAgreementTask::TitleAgreementResult::Yes: RunPushNotification(); break;
    case TitleAgreementTask::TitleAgreementResult::No:
        if (ISceneSystem* scenes = Binder::SceneSystem())
            scenes->LoadScene(Scene::Title, {});
        else
            engine::Log::Error("TitleTaskManager: no scene system to reload the title");
        break;
    case TitleAgreementTask::TitleAgreementResult::Skip: RunAppVersionCheck(); break;
    }
}

} // namespace App
