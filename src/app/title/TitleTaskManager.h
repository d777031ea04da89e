#pragma once
#include <memory>

#include "app/title/TitleAgreementTask.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace App {

class ITitleTask;
class TitleSplashLogoTask;
class TitleNoticeTask;
class TitleLogoTask;
class TitlePushNotificationTask;
class TitleAppVersionCheckTask;
class TitleDataDownloadTask;
class TitleAssetBundleDownloadTask;
class TitleTransitionCheckTask;

// Runs the title's tasks one after another from the title scene's first frame: the splash
// logos, the notice, the title screen, the terms, push notifications, the app version, the
// master data with the account, the content bundles, and the check that leaves the title. Each
// next task starts when the one before signals; the subscriptions last as long as the
// manager's object.
class TitleTaskManager final : public engine::Component {
public:
    // Set in the scene, in this order.
    engine::Ref<TitleSplashLogoTask> _titleSplashLogoTask1;
    engine::Ref<TitleSplashLogoTask> _titleSplashLogoTask2;
    engine::Ref<TitleNoticeTask> _titleNoticeTask;
    engine::Ref<TitleLogoTask> _titleLogoTask;

    // The tasks the manager makes when it starts (null before).
    TitleAgreementTask* AgreementTask() const { return m_agreementTask.get(); }
    TitleTransitionCheckTask* TransitionCheckTask() const { return m_transitionCheckTask.get(); }
    // The task started last; null before the chain starts.
    const ITitleTask* CurrentTask() const { return m_current; }

    ~TitleTaskManager() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Starts the task, or, when the scene lacks it, says so and goes on without it.
    void Run(ITitleTask* task, void (TitleTaskManager::*next)());
    void RunSplash1();
    void RunSplash2();
    void RunNotice();
    void RunTitleLogo();
    void RunAgreement();
    void RunPushNotification();
    void RunAppVersionCheck();
    void RunDataDownload();
    void RunAssetBundleDownload();
    void RunTransitionCheck();
    void OnAgreement(TitleAgreementTask::TitleAgreementResult result);
    void ReleaseTasks();

    std::shared_ptr<TitlePushNotificationTask> m_pushNotificationTask;
    std::shared_ptr<TitleAgreementTask> m_agreementTask;
    std::shared_ptr<TitleAppVersionCheckTask> m_appVersionCheckTask;
    std::shared_ptr<TitleDataDownloadTask> m_dataDownloadTask;
    std::shared_ptr<TitleAssetBundleDownloadTask> m_assetBundleDownloadTask;
    std::shared_ptr<TitleTransitionCheckTask> m_transitionCheckTask;
    const ITitleTask* m_current = nullptr;
};

} // namespace App
