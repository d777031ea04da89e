#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "app/title/ITitleTask.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace App {

// The terms of service: skipped once they were accepted on this device, otherwise the terms
// screen asks, and the answer is the task's result.
class TitleAgreementTask final : public ITitleTask, public std::enable_shared_from_this<TitleAgreementTask> {
public:
    enum class TitleAgreementResult : int32_t { Yes = 0, No = 1, Skip = 2 };
    using ResultSignal = Reactive::Subject<TitleAgreementResult>;

    static constexpr std::string_view KeyPermissionAgreement = "KEY_PERMISSION_AGREEMENT";
    static constexpr const char* TERMS_TITLE = "利用規約";
    static constexpr const char* TERMS_PAGE = "Webview/Termsofservice";

    // Routines run on the host (the chain's manager) and end with it.
    explicit TitleAgreementTask(engine::Component* host) : m_host(host) {}

    void Execute() override;
    // Unused: the task answers through its result signal.
    Signal& GetSubject() override { return _subject; }
    ResultSignal& GetResultSubject() { return _resultSubject; }

private:
    static engine::Routine OpenTermsRoutine(std::weak_ptr<TitleAgreementTask> self);
    void Answer(TitleAgreementResult result);

    engine::Ref<engine::Component> m_host;
    Signal _subject;
    ResultSignal _resultSubject;
};

} // namespace App
