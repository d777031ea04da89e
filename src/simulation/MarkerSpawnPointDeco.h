#pragma once
#include <string>

#include "engine/Transform.h"
#include "foundation/scene/AbstractMarker.h"
#include "gamedata/run/DungeonDecoCategoryType.h"

namespace GameLogic {

// A decoration point of the room scene, below "LayoutRoot": the kind of decoration it takes, or
// the fixed one it always shows. It belongs to its nearest island.
class MarkerSpawnPointDeco final : public App::AbstractMarker {
public:
    GameLogic::DungeonDecoCategoryType DecoCategoryType = GameLogic::DungeonDecoCategoryType::None;
    // Resource path of a fixed decoration; empty for a random one.
    std::string FixedDecoId;
    // Whether the marker has been loaded (whether or not a decoration came of it).
    bool Loaded = false;

    engine::Transform* Tm() const { return transform(); }
};

} // namespace GameLogic
