#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/context/AppContext.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/GameplayTestDoubles.h"
#include "gameplay/commands/CommandProcessor.h"
#include "gameplay/events/EventBus.h"

namespace gameplay_test {

// A run on the real frame loop: the command processor on the application context, the event
// bus, and a game state whose player's hero stands in a room of the active dungeon. Every
// GameplayStateChanged lands in `log` as "state PREVIOUS>CURRENT". Base: the test base (a
// fixture with master tables, for one).
template <class Base = ::testing::Test> class RunCommandFixtureOn : public Base {
protected:
    RunCommandFixtureOn() {
        GameLogic::Binder::SetCommandProcessor(std::make_shared<GameLogic::CommandProcessor>(appContext));
        GameLogic::Binder::SetEventBus(bus);
        auto state = std::make_shared<GameLogic::GameState>();
        player->hero = &hero;
        hero.playerCharacter = true;
        dungeon->player = player;
        state->Player = player;
        state->ActiveDungeon = dungeon;
        GameLogic::Binder::SetGameState(state);
        bus->SubscribeGameplayStateChanged(GameLogic::Events::GameplayStateChanged::Keyed(
            &log, "state", [this](GameLogic::GameplayState previous, GameLogic::GameplayState current) {
                log.push_back(std::string("state ") + std::string(GameLogic::GameplayStateName(previous)) + ">" +
                              std::string(GameLogic::GameplayStateName(current)));
            }));
    }
    ~RunCommandFixtureOn() override { GameLogic::Binder::ClearAll(); }

    GameLogic::ICommandProcessor& Processor() { return *GameLogic::Binder::CommandProcessor(); }

    engine::Engine engine;
    App::AppContext* appContext = engine::GameObject::Create("AppContext")->AddComponent<App::AppContext>();
    GameLogic::EventBus* bus = engine::GameObject::Create("EventBus")->AddComponent<GameLogic::EventBus>();
    FakeCharacter hero{"Hero"};
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
    std::shared_ptr<FakeDungeon> dungeon = std::make_shared<FakeDungeon>();
    std::vector<std::string> log;
};

using RunCommandFixture = RunCommandFixtureOn<>;

} // namespace gameplay_test
