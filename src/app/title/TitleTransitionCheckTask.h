#pragma once
#include <cstdint>
#include <memory>

#include "app/title/ITitleTask.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "gameplay/events/Events.h"

namespace App {

// The chain's end: the home screen, or, when the account has a run open, the run resumed in
// the battle scene once the challenge command has brought it back.
class TitleTransitionCheckTask final : public ITitleTask {
public:
    static constexpr const char* CHALLENGE_FAILED_FORMAT = "ダンジョンチャレンジ失敗！errorCode : {0}";

    // The challenge subscription lasts while the owner (the chain manager's object) lives, and
    // no longer than the task.
    explicit TitleTransitionCheckTask(engine::Object* owner) : m_owner(owner) {}
    ~TitleTransitionCheckTask() override;
    TitleTransitionCheckTask(const TitleTransitionCheckTask&) = delete;
    TitleTransitionCheckTask& operator=(const TitleTransitionCheckTask&) = delete;

    void Execute() override;
    // Unused: the task ends the chain by loading a scene.
    Signal& GetSubject() override { return _subject; }

    void OnChallengeDungeon(int errorCode);
    bool IsLoadingScene() const { return _loadingScene; }

private:
    void Unsubscribe();

    engine::Ref<engine::Object> m_owner;
    GameLogic::Events::ChallengeDungeon m_handler;
    bool m_subscribed = false;
    bool _loadingScene = false;
    Signal _subject;
};

} // namespace App
