#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "foundation/scene/AbstractMarker.h"
#include "gamedata/run/DungeonDecoCategoryType.h"
#include "gamedata/run/DungeonThemeType.h"

namespace GameLogic {

class DungeonDeco;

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
    // The decoration placed for this marker; null when none (or once it is gone).
    DungeonDeco* ActiveDeco() const;

    // Unloads, then (unless the category is None) spawns the fixed decoration, or with an even
    // chance a random one of the theme and category; Loaded either way.
    void load(DungeonThemeType theme);
    void unload();
    // Clones the template, turns it, and leaves it under "LayoutRoot" where the marker stands.
    void spawnDeco(const std::string& resourcePath);

protected:
    void Awake() override;

private:
    engine::Ref<DungeonDeco> m_activeDeco;
};

} // namespace GameLogic
