#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/composition/AppComposition.h"
#include "app/context/Binder.h"
#include "app/startup/AppInitializer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game_server/LocalGameServer.h"
#include "game_server/accounts/StarterAccount.h"
#include "game_server/endpoints/master/MasterEndpoints.h"
#include "platform/PushMessaging.h"
#include "platform/http/HttpTransfer.h"
#include "server/Binder.h"
#include "server/api/connector/APIConnector.h"
#include "server/api/connector/ApiBaseConnection.h"
#include "support/TempDir.h"

namespace client_test {

constexpr double kFrame = 1.0 / 30.0;

// The client booted as a person starts it, against a local game server on loopback that
// serves the master data and gives a new device the starter account.
class ClientWorld {
public:
    ClientWorld() {
        masterEndpoints = game_server::MasterEndpoints::Register(server.Server());
        server->SetEnvelope({.MasterVersionSum = masterEndpoints->VersionSum()});
        server->WithAccount([](game_server::GameAccount& account) { game_server::StarterAccount::Fill(account); });
        engine.Ui().input().SetSource(input);
    }
    ~ClientWorld() {
        App::AppComposition::Decompose(composed);
        engine::Scenes::Clear();
        engine::Log::SetEnabled(true);
    }
    ClientWorld(const ClientWorld&) = delete;
    ClientWorld& operator=(const ClientWorld&) = delete;

    // The boot scene with the options; the log is switched on again so tests can read it.
    App::AppInitializer* Boot(App::AppInitializeOption option = {}) {
        initializer = App::AppInitializer::Boot(std::move(option), {dir.Path(), server->BaseUrl()}, push);
        composed = initializer->Composed();
        engine::Log::SetEnabled(true);
        return initializer;
    }

    // Frames of 1/30 s until done (at most 10 s of real time). A reply in flight is given up to
    // 0.2 s of real time before each frame, so that a slow machine does not run the game's
    // clock into the request time-out while loopback answers.
    bool FramesUntil(const std::function<bool()>& done, int realLimitMs = 10000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(realLimitMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            WaitForReply(std::chrono::milliseconds(200));
            Frame();
        }
        return true;
    }
    void WaitForReply(std::chrono::milliseconds limit) {
        auto* connector = dynamic_cast<Api::APIConnector*>(Api::Binder::ApiConnector());
        platform::HttpTransfer* transfer =
            connector && connector->Connection() ? connector->Connection()->Www() : nullptr;
        const auto until = std::chrono::steady_clock::now() + limit;
        while (transfer && !transfer->IsDone() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    void Frame() {
        engine.Step(kFrame);
        ++frames;
    }

    // A person's click at the button's centre, through the event system.
    void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        engine.Ui().RunPass();
        input->Click(button->gameObject()->GetComponent<engine::RectTransform>()->screenCenter());
        Frame();
    }

    engine::Engine engine;
    game_server::LocalGameServer server;
    std::shared_ptr<game_server::MasterEndpoints> masterEndpoints;
    TempDir dir;
    std::shared_ptr<engine::ScriptedInputSource> input = std::make_shared<engine::ScriptedInputSource>();
    std::shared_ptr<platform::HeadlessPushMessaging> push = std::make_shared<platform::HeadlessPushMessaging>();
    // Gone with the boot scene at the first scene load.
    App::AppInitializer* initializer = nullptr;
    // What the start-up made when it woke (the layer contexts are found through their locators).
    App::ComposedServices composed;
    int frames = 0;
};

} // namespace client_test
