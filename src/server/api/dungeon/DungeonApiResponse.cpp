/*
 * Splits the reply between two targets: progress goes to the user tables, dungeon definitions to
 * the master table.
 */
#include "server/api/dungeon/DungeonApiResponse.h"

#include "engine/Log.h"
#include "gamedata/Master.h"
#include "gameplay/Binder.h"
#include "server/api/reply/UserTableImport.h"

namespace Api {

void DungeonApiResponse::Import() {
    if (!Data) return;
    // Done first, so progress is stored even if the definitions are absent or have no table.
    if (Data->User) UserTableImport::ImportList<GameLogic::UserDungeon>(Data->User->Dungeons);
    if (!Data->Dungeon) return;
    GameLogic::Master* master = GameLogic::Binder::Master();
    GameLogic::Dungeon* table = master ? master->GetTable<GameLogic::Dungeon>() : nullptr;
    if (!table) {
        engine::Log::Warning("Dungeon: dungeon rows not merged, no dungeon master table is registered");
        return;
    }
    table->Import(*Data->Dungeon);
}

} // namespace Api
