#pragma once
#include <boost/json.hpp>

#include <functional>
#include <memory>

#include "game_server/accounts/GameAccount.h"
#include "game_server/LocalGameServer.h"
#include "game_server/endpoints/master/MasterEndpoints.h"
#include "main/dungeon_run/SampleContent.h"
#include "main/dungeon_run/StarterAccount.h"

namespace headless_test {

// A local game server as a run outside this process meets it: the master-data endpoints, the
// replies' version sum matching them, the sample content's version, and a new player's account.
struct RunServer {
    RunServer() {
        masterEndpoints = game_server::MasterEndpoints::Register(local.Server());
        local->SetEnvelope({.AssetBundleVersion = Headless::SampleContent::VERSION,
                            .MasterVersionSum = masterEndpoints->VersionSum()});
        local->WithAccount([](game_server::GameAccount& account) { Headless::StarterAccount::Fill(account); });
    }
    game_server::GameServer& Server() { return local.Server(); }
    void WithAccount(const std::function<void(game_server::GameAccount&)>& f) { local->WithAccount(f); }

    game_server::LocalGameServer local;
    std::shared_ptr<game_server::MasterEndpoints> masterEndpoints;
};

} // namespace headless_test
