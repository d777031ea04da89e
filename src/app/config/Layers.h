#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

namespace App {

// The named render and physics layers and the masks built from them.
class Layers {
public:
    static inline int DEFAULT = -1;
    static inline int TRANSPARENT_FX = -1;
    static inline int CHARACTERS = -1;
    static inline int CHARACTER_VIEWS = -1;
    static inline int IGNORE_CHARACTERS = -1;
    static inline int CLICK_COLLIDERS = -1;
    static inline int GROUND = -1;
    static inline int PROJECTILES = -1;
    static inline int AREA_EFFECTS = -1;
    static inline int OBSTACLES = -1;
    static inline int INVISIBLE = -1;
    static inline int CAMERA_OCCLUDERS = -1;
    static inline int UI = -1;
    static inline int PARALLAX = -1;
    static inline int SUPPORT_CHARACTERS = -1;
    static inline int DUNGEON_BOOSTS = -1;
    static inline int DUNGEON_BOOST_VIEWS = -1;

    // 32-bit layer sets; every layer (-1) until Initialize has run.
    static inline int32_t AllCharactersLayerMask = -1;
    static inline int32_t EmptySpotLayerMask = -1;
    static inline int32_t LineOfSightLayerMask = -1;
    static inline int32_t DungeonBoostEmptySpotLayerMask = -1;
    static inline int32_t GroundLayerMask = -1;
    static inline int32_t ObstacleLayerMask = -1;
    static inline int32_t CameraOcclusionLayerMask = -1;
    static inline int32_t PathfindingLayerMask = -1;
    static inline int32_t DestructibleLayerMask = -1;

    using NameToLayerFn = std::function<int(std::string_view)>;
    // Looks every layer up by name (-1 for a name the settings lack) and builds the masks.
    static void Initialize(const NameToLayerFn& nameToLayer);
    // The same with the app's layer settings (NameToLayer).
    static void Initialize();

    // The app's layer settings: the layer number of a name, -1 when there is none.
    static int NameToLayer(std::string_view name);
    // The bit of a layer: 1 shifted by the layer number taken modulo 32 (so -1 gives bit 31).
    static int32_t Bit(int layer);
};

} // namespace App
