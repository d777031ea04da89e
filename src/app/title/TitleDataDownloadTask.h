#pragma once
#include <memory>

#include "app/title/ITitleTask.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace App {

// Brings the master data up to date, then takes the account's snapshot ("User") and records
// the day's login ("Login"); done once the snapshot is in.
class TitleDataDownloadTask final : public ITitleTask, public std::enable_shared_from_this<TitleDataDownloadTask> {
public:
    // Routines run on the host (the chain's manager) and end with it.
    explicit TitleDataDownloadTask(engine::Component* host) : m_host(host) {}

    void Execute() override;
    Signal& GetSubject() override { return _subject; }

private:
    static engine::Routine DownloadRoutine(std::weak_ptr<TitleDataDownloadTask> self);
    void OnComplete();

    engine::Ref<engine::Component> m_host;
    Signal _subject;
};

} // namespace App
