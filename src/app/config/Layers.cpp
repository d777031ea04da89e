/*
 * Turns layer names into numbers and folds the numbers into 32-bit masks, all kept as static state
 * shared by the program. Initialize takes the name lookup as a parameter, stores every layer
 * number first and then builds the masks from those through Bit. The overload without arguments
 * feeds it the table in this file.
 */
#include "app/config/Layers.h"

#include <bit>

namespace App {
namespace {

struct LayerName {
    std::string_view name;
    int layer;
};

// The layer settings of the app: the engine's built-in layers, then the game's own from 8.
constexpr LayerName kLayerSettings[] = {
    {"Default", 0},
    {"TransparentFX", 1},
    {"Ignore Raycast", 2},
    {"Water", 4},
    {"UI", 5},
    {"Characters", 8},
    {"CharacterViews", 9},
    {"IgnoreCharacters", 10},
    {"ClickColliders", 11},
    {"Ground", 12},
    {"Projectiles", 13},
    {"AreaEffects", 14},
    {"Obstacles", 15},
    {"Invisible", 16},
    {"CameraOccluders", 17},
    {"Parallax", 18},
    {"SupportCharacters", 19},
    {"DungeonBoosts", 20},
    {"DungeonBoostViews", 21},
};

} // namespace

int Layers::NameToLayer(std::string_view name) {
    for (const auto& l : kLayerSettings)
        if (l.name == name) return l.layer;
    return -1;
}

int32_t Layers::Bit(int layer) {
    // The shift is unsigned and its count kept to 0..31, because shifting by a negative or too
    // large count is undefined. Layer 8 gives 256; layer -1 becomes 31.
    const uint32_t bit = uint32_t{1} << (static_cast<uint32_t>(layer) & 31u);
    // Keeps the bit pattern, so bit 31 comes out as a negative mask.
    return std::bit_cast<int32_t>(bit);
}

void Layers::Initialize(const NameToLayerFn& nameToLayer) {
    DEFAULT = nameToLayer("Default");
    TRANSPARENT_FX = nameToLayer("TransparentFX");
    CHARACTERS = nameToLayer("Characters");
    CHARACTER_VIEWS = nameToLayer("CharacterViews");
    IGNORE_CHARACTERS = nameToLayer("IgnoreCharacters");
    CLICK_COLLIDERS = nameToLayer("ClickColliders");
    GROUND = nameToLayer("Ground");
    PROJECTILES = nameToLayer("Projectiles");
    AREA_EFFECTS = nameToLayer("AreaEffects");
    OBSTACLES = nameToLayer("Obstacles");
    INVISIBLE = nameToLayer("Invisible");
    CAMERA_OCCLUDERS = nameToLayer("CameraOccluders");
    UI = nameToLayer("UI");
    PARALLAX = nameToLayer("Parallax");
    SUPPORT_CHARACTERS = nameToLayer("SupportCharacters");
    DUNGEON_BOOSTS = nameToLayer("DungeonBoosts");
    DUNGEON_BOOST_VIEWS = nameToLayer("DungeonBoostViews");

    // The masks read the fields assigned above, so they must come after them. With the app's
    // table, layers 10, 8 and 19 give 1024 + 256 + 524288 = 525568.
    AllCharactersLayerMask = Bit(IGNORE_CHARACTERS) | Bit(CHARACTERS) | Bit(SUPPORT_CHARACTERS);
    EmptySpotLayerMask = AllCharactersLayerMask | Bit(OBSTACLES);
    // Unlike EmptySpotLayerMask, this leaves out the support characters.
    LineOfSightLayerMask = Bit(IGNORE_CHARACTERS) | Bit(CHARACTERS) | Bit(OBSTACLES);
    DungeonBoostEmptySpotLayerMask = Bit(OBSTACLES) | Bit(DUNGEON_BOOSTS);
    GroundLayerMask = Bit(GROUND);
    ObstacleLayerMask = Bit(OBSTACLES);
    CameraOcclusionLayerMask = Bit(OBSTACLES) | Bit(CAMERA_OCCLUDERS);
    PathfindingLayerMask = Bit(CHARACTERS) | Bit(GROUND) | Bit(OBSTACLES);
    DestructibleLayerMask = Bit(DUNGEON_BOOSTS);
}

void Layers::Initialize() { Initialize(&NameToLayer); }

} // namespace App
