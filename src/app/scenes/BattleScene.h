#pragma once
#include <cstdint>

#include "app/scenes/AbstractScene.h"
#include "app/scenes/SceneAttribute.h"
#include "app/context/DungeonContext.h"
#include "engine/Ref.h"

namespace App {

// The dungeon: a run exists exactly while this scene is current (and during its own load and
// termination); its dungeon context builds and tears down the run's contexts.
class BattleScene final : public AbstractScene, public SceneAttribute<Scene::Battle> {
public:
    static constexpr const char* SCENE_NAME = "LayoutLoad";

    // The optional parameter; only the start-up options supply one.
    struct Entry {
        bool IsRequiredChallengeCommand = false;
        int32_t DungeonId = 1;
        int32_t mysetId = 1;
    };

    std::string GetSceneName() const override { return SCENE_NAME; }
    Scene GetScene() const override { return SceneValue; }

    // The run's dungeon context; null outside a run.
    DungeonContext* CurrentDungeonContext() const { return m_dungeonContext.Get(); }

protected:
    // With an entry that asks for it: "Dungeon", then the challenge of the entry's dungeon.
    engine::Routine OnBeforeLoadScene(std::any parameter) override;
    // Builds the run.
    engine::Routine OnAfterLoadScene() override;
    // Tears the run down.
    engine::Routine OnTerminate() override;

private:
    engine::Ref<DungeonContext> m_dungeonContext;
};

} // namespace App
