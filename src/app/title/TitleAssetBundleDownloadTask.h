#pragma once
#include <cstdint>
#include <memory>

#include "app/title/ITitleTask.h"

namespace App {

// Updates the content bundles and waits for the update's end; the connecting indicator the
// update forced on is forced off again, so that the next screen takes touches.
class TitleAssetBundleDownloadTask final : public ITitleTask,
                                           public std::enable_shared_from_this<TitleAssetBundleDownloadTask> {
public:
    ~TitleAssetBundleDownloadTask() override;

    void Execute() override;
    Signal& GetSubject() override { return _subject; }

private:
    void OnAssetBundleDownloadEnd();
    void Unsubscribe();

    Signal _subject;
    uint64_t m_endSubscription = 0;
};

} // namespace App
