/*
 * Picks the scene that follows the title. Execute loads home at once when no challenge is open;
 * otherwise it subscribes to the challenge event, sends the command and leaves the battle load to
 * OnChallengeDungeon. Success and destruction share one Unsubscribe, guarded by a flag.
 */
#include "app/title/TitleTransitionCheckTask.h"

#include "app/context/Binder.h"
#include "app/context/ISceneSystem.h"
#include "engine/Log.h"
#include "foundation/formatting/StringExtensions.h"
#include "gamedata/UserData.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gameplay/Binder.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/commands/run/CmdChallengeDungeon.h"
#include "gameplay/events/IEventBus.h"

namespace App {

namespace {
void Load(Scene scene) {
    if (ISceneSystem* scenes = Binder::SceneSystem())
        scenes->LoadScene(scene, {});
    else
        engine::Log::Error("TitleTransitionCheckTask: no scene system");
}
} // namespace

TitleTransitionCheckTask::~TitleTransitionCheckTask() { Unsubscribe(); }

void TitleTransitionCheckTask::Execute() {
    const GameLogic::UserData* user = GameLogic::Binder::UserData();
    const auto challenge = user && user->UserChallengeDungeons ? user->UserChallengeDungeons->GetData() : nullptr;
    // Missing user data or challenge data counts as no open run and also leads home.
    if (!challenge || !challenge->IsChallenging()) {
        Load(Scene::Home);
        return;
    }
    // A repeated Execute must not subscribe twice or send a second command.
    if (_loadingScene) return;
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    GameLogic::ICommandProcessor* commands = GameLogic::Binder::CommandProcessor();
    engine::Object* owner = m_owner.Get();
    if (!bus || !commands || !owner) {
        engine::Log::Error("TitleTransitionCheckTask: no logic event bus, command processor or title to resume from");
        return;
    }
    _loadingScene = true;
    // Tied to the title: a failed challenge keeps the subscription, and it must end with the
    // title scene rather than answer a later challenge from another screen.
    m_handler = GameLogic::Events::ChallengeDungeon::Keyed(owner, this,
                                                           [this](int errorCode) { OnChallengeDungeon(errorCode); });
    // Subscribed before the command is executed, so a result raised during execute is not missed.
    bus->SubscribeChallengeDungeon(m_handler);
    m_subscribed = true;
    commands->execute(std::make_shared<GameLogic::CmdChallengeDungeon>(0), 0);
}

void TitleTransitionCheckTask::OnChallengeDungeon(int errorCode) {
    // Zero is success. Any other code leaves _loadingScene and the subscription as they are, so a
    // later zero still leads to the battle.
    if (errorCode != 0) {
        engine::Log::Error(StringExtensions::Formats(CHALLENGE_FAILED_FORMAT, errorCode));
        return;
    }
    Unsubscribe();
    _loadingScene = false;
    Load(Scene::Battle);
}

void TitleTransitionCheckTask::Unsubscribe() {
    // The handler captures this, so the destructor has to remove it; after a success the flag
    // makes that second call do nothing.
    if (!m_subscribed) return;
    m_subscribed = false;
    if (GameLogic::IEventBus* bus = GameLogic::Binder::EventBus()) bus->UnsubscribeChallengeDungeon(m_handler);
}

} // namespace App
