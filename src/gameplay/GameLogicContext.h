#pragma once
#include <memory>

#include "app/context/Context.h"
#include "app/context/IRoutineExecutor.h"
#include "gameplay/ILogicSystemFactory.h"

namespace GameLogic {

// The logic layer's context of one dungeon run. Its creation routine brings the run's pools,
// game state, character resources and logic systems up one step per frame and registers each
// in the locator; its clean-up clears those entries and destroys the systems.
class GameLogicContext final : public App::Context, public App::IRoutineExecutor {
public:
    // The dungeon simulation's part of a run (pools and logic systems); set at start-up. Without
    // one those entries stay empty.
    static void SetSystemFactory(std::shared_ptr<ILogicSystemFactory> factory) { s_systemFactory = std::move(factory); }
    static std::shared_ptr<ILogicSystemFactory> SystemFactory() { return s_systemFactory; }

    engine::Routine mapBindings(bool allocatePersistentObjectPools) override;
    void onCleanup() override;

    engine::RoutineHandle StartRoutine(engine::Routine routine) override {
        return Context::StartRoutine(std::move(routine));
    }
    void StopAllRoutines() override { Context::StopAllRoutines(); }

private:
    void CreateCharacterPool(ILogicSystemFactory& factory);
    void CreateProjectilePool(ILogicSystemFactory& factory);
    void CreateDungeonBoostPool(ILogicSystemFactory& factory);
    void CreateGameState();
    void CreateCharacterResources();
    void CreateSystemsOfStep(int step, ILogicSystemFactory& factory);

    static inline std::shared_ptr<ILogicSystemFactory> s_systemFactory;
};

} // namespace GameLogic
