#include "app/title/TitleAgreementTask.h"

#include <any>
#include <typeinfo>

#include "app/storage/EncryptedPreferences.h"
#include "app/title/TitleMenus.h"
#include "engine/Log.h"
#include "ui/Binder.h"

namespace App {

void TitleAgreementTask::Execute() {
    if (Qv::EncryptedPreferences::GetBool(KeyPermissionAgreement, false)) {
        _resultSubject.OnNext(TitleAgreementResult::Skip);
        return;
    }
    engine::Component* host = m_host.Get();
    if (!host) {
        engine::Log::Error("TitleAgreementTask: the title has gone; no terms screen");
        return;
    }
    host->StartRoutine(OpenTermsRoutine(weak_from_this()));
}

engine::Routine TitleAgreementTask::OpenTermsRoutine(std::weak_ptr<TitleAgreementTask> self) {
    using AppPlayerView::TitleAgreementMenu;
    // The screen is the only way on: asked for while the stack is busy, it waits its turn.
    while (true) {
        AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem();
        if (!menus) {
            engine::Log::Error("TitleAgreementTask: no menu stack for the terms screen");
            co_return;
        }
        auto* menu = dynamic_cast<TitleAgreementMenu*>(menus->TransitionToMenu(
            typeid(TitleAgreementMenu),
            std::any(TitleAgreementMenu::MakeMenuFormat(AppPlayerView::MenuSize::L, TERMS_TITLE, TERMS_PAGE))));
        if (menu) {
            menu->Init(
                [self] {
                    if (auto task = self.lock()) {
                        Qv::EncryptedPreferences::SetBool(KeyPermissionAgreement, true);
                        task->Answer(TitleAgreementResult::Yes);
                    }
                },
                [self] {
                    if (auto task = self.lock()) task->Answer(TitleAgreementResult::No);
                });
            co_return;
        }
        if (!menus->InTransition()) {
            engine::Log::Error("TitleAgreementTask: the terms screen cannot be opened");
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void TitleAgreementTask::Answer(TitleAgreementResult result) { _resultSubject.OnNext(result); }

} // namespace App
