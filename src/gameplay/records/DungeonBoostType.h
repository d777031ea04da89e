#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace GameLogic {

// The kinds of boost box; a box table's entry ids are these names, spelled exactly.
enum class DungeonBoostType : int32_t { None = 0, EmptyBox = 1, BuffBox = 2, ExplosiveBox = 3, ResourceBox = 4 };

// The kind of that exact name; none for any other text.
inline std::optional<DungeonBoostType> ParseDungeonBoostType(std::string_view name) {
    if (name == "None") return DungeonBoostType::None;
    if (name == "EmptyBox") return DungeonBoostType::EmptyBox;
    if (name == "BuffBox") return DungeonBoostType::BuffBox;
    if (name == "ExplosiveBox") return DungeonBoostType::ExplosiveBox;
    if (name == "ResourceBox") return DungeonBoostType::ResourceBox;
    return std::nullopt;
}

} // namespace GameLogic
