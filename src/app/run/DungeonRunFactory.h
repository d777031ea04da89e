#pragma once
#include "app/context/DungeonContext.h"

namespace App {

// How a dungeon run is put together: the run's contexts in their order (logic, the dungeon
// view when there is one, AI) and the run's build and teardown steps, on a dungeon context.
// The battle scene and the headless run build their runs through it.
class DungeonRunFactory {
public:
    // The dungeon view's context with its HUD.
    static DungeonContext::RunContextFactory PlayerViewContextFactory();

    // A new "DungeonContext" object, kept across scene loads, set up for a run with the view
    // context made by viewContext (none when empty); StartGame builds the run.
    static DungeonContext* CreateDungeonContext(DungeonContext::RunContextFactory viewContext);
    // The same set-up on an existing dungeon context.
    static void Configure(DungeonContext& context, DungeonContext::RunContextFactory viewContext);
};

} // namespace App
