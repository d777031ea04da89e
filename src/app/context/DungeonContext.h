#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "app/context/Context.h"
#include "app/context/IDungeonRunSteps.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "foundation/scene/EngineUtils.h"

namespace App {

// Builds the contexts of a dungeon run (logic, dungeon view, AI, in that order) when the
// battle scene has loaded, and tears them down when the run ends.
class DungeonContext final : public engine::Component {
public:
    // Makes one run context as a new object named after its class (it wakes at once).
    using RunContextFactory = std::function<Context*()>;
    template <class T> static RunContextFactory ContextFactory() {
        return [] { return static_cast<Context*>(EngineUtils::InstantiateSceneObjectWithComponent<T>()); };
    }

    // The run contexts in creation order and the steps of the layers above; set by the creator
    // before StartGame.
    void Configure(std::vector<RunContextFactory> runContexts, std::shared_ptr<IDungeonRunSteps> steps);

    // The run build; its caller waits for it.
    engine::Routine StartGame();
    // The run teardown; its caller waits for it.
    engine::Routine FinishGame();

    // Handlers of the logic events; only the run's primary hero is answered.
    void OnUnlockActiveSkill(int unitId, int activeSkillId);
    void OnResetActiveSkillAll(int unitId);

    const std::vector<engine::Ref<Context>>& BattleContextRoots() const { return m_battleContextRoots; }

private:
    engine::Routine ContextRoutine();

    std::vector<engine::Ref<Context>> m_battleContextRoots;
    std::vector<RunContextFactory> m_factories;
    std::shared_ptr<IDungeonRunSteps> m_steps;
    engine::Ref<engine::GameObject> m_persistentRoot;
    engine::Ref<engine::GameObject> m_dynamicRoot;
};

} // namespace App
