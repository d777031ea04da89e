#pragma once
#include <any>
#include <optional>
#include <string>

#include "app/context/ISceneSystem.h"
#include "app/scenes/BattleScene.h"

namespace App {

// What the start-up loads at its end, and whether it logs in first.
struct AppInitializeOption {
    // A development server id; carried, not used by the server selection.
    std::string ServerId;
    App::Scene Scene = App::Scene::Title;
    // Synchronise the master data and log in before loading the scene.
    bool LoginRequire = false;
    std::optional<BattleScene::Entry> BattleSceneEntry;

    // The battle scene's entry when the scene is the battle scene; nothing otherwise.
    std::any GetSceneOptionParameter() const {
        if (Scene == App::Scene::Battle && BattleSceneEntry) return *BattleSceneEntry;
        return {};
    }
};

} // namespace App
