#include "app/config/ConfigDungeonBoosts.h"

#include <algorithm>
#include <cmath>

#include "app/config/ConfigMeta.h"
#include "app/context/Binder.h"

namespace App {

bool ConfigDungeonBoosts::IsBox(GameLogic::DungeonBoostType type) {
    return std::find(BOX_TYPES.begin(), BOX_TYPES.end(), type) != BOX_TYPES.end();
}

int ConfigDungeonBoosts::GetBoxSpawnCountForFloor(int floor, int numValidSpawnpoints) {
    static const ConfigMeta s_defaults;
    const ConfigMeta* meta = Binder::ConfigMeta() ? Binder::ConfigMeta() : &s_defaults;
    const int m = meta->DUNGEON_BOOST_BOX_FIRST_RUN_MIN_SPAWN_COUNT_FLOOR;
    const int M = meta->DUNGEON_BOOST_BOX_FIRST_RUN_MAX_SPAWN_COUNT_FLOOR;
    if (floor < m) return 0;
    // Single precision, like the rule; equal floors count as fully grown.
    float t = M == m ? 1.0f : static_cast<float>(floor - m) / static_cast<float>(M - m);
    t = std::clamp(t, 0.0f, 1.0f);
    const int count = static_cast<int>(std::floor(static_cast<float>(numValidSpawnpoints) * t));
    // Raise first; only a count that was not raised is lowered, so no spots still give 1.
    if (count < 1) return 1;
    return count > numValidSpawnpoints ? numValidSpawnpoints : count;
}

} // namespace App
