#pragma once
#include "app/title/ITitleTask.h"

namespace App {

// The push-notification step: messaging is set up at start-up, so it has nothing left to do.
class TitlePushNotificationTask final : public ITitleTask {
public:
    void Execute() override { _subject.OnNext(Reactive::Unit{}); }
    Signal& GetSubject() override { return _subject; }

private:
    Signal _subject;
};

} // namespace App
