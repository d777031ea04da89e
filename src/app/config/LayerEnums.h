#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

// Enumerations of the layers above that the configuration names. They are declared here
// without their members (the owning layer defines them in full, with the same 32-bit
// underlying type); the configuration uses their values by number.
namespace GameLogic {
enum class DungeonBoostType : int32_t;        // None 0, EmptyBox 1, BuffBox 2, ExplosiveBox 3, ResourceBox 4
enum class DungeonThemeType : int32_t;        // UNSPECIFIED 0, Theme001 1, Theme002 2, Theme003 3, Egypt 4
enum class DungeonDecoCategoryType : int32_t; // None 0, FloorDeco1B 11, FloorDeco2B 12, Pillar1B 20, ...
} // namespace GameLogic

namespace PlayerView {
enum class ParticleEffectType : int32_t; // NONE 0 ... goblin_death 7, skill_slashshot_hit 11, ..., teleport 15
enum class CameraMode : int32_t;         // ... Ultimate1 5
} // namespace PlayerView

namespace App {

// A value of an enumeration that cannot be declared here (a member of a class of a layer
// above); it converts to that enumeration where the enumeration is known.
struct EnumValue {
    int32_t value;
    template <class E>
    requires std::is_enum_v<E>
    constexpr operator E() const { return static_cast<E>(value); }
    constexpr bool operator==(const EnumValue&) const = default;
};

// Hash of an enumeration key: the value itself.
struct EnumValueHash {
    template <class E>
    requires std::is_enum_v<E>
    constexpr size_t operator()(E e) const { return static_cast<size_t>(static_cast<std::underlying_type_t<E>>(e)); }
};

} // namespace App
