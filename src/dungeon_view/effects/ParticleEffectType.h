/*
 * Numbers the particle effects and converts between a number and its template name. The
 * enumerators run from 0 without gaps and the name table keeps the same order, so a value doubles
 * as the index of its name. Both conversion functions rest on that match and on nothing else.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace PlayerView {

// The dungeon's particle effects: the pool key and the template's name.
enum class ParticleEffectType : int32_t {
    NONE = 0,
    beam_charge = 1,
    beam_hit_smoke = 2,
    beam_projectile = 3,
    enemy_attack_hit = 4,
    fire_hit = 5,
    fire_projectile = 6,
    goblin_death = 7,
    move_particle = 8,
    omnislash_hit = 9,
    player_attack_hit = 10,
    skill_slashshot_hit = 11,
    skill_slashshot_projectile = 12,
    skill_whetstone_star = 13,
    skill_whirlwind = 14,
    teleport = 15,
};

// Entry i names the enumerator with value i: index 5 is "fire_hit". A new effect needs its value
// and its name at the same position, and a larger array size. If the size grows without a name,
// the last entry is an empty view and the compiler accepts it.
inline constexpr std::array<std::string_view, 16> PARTICLE_EFFECT_TYPE_NAMES{"NONE",
                                                                             "beam_charge",
                                                                             "beam_hit_smoke",
                                                                             "beam_projectile",
                                                                             "enemy_attack_hit",
                                                                             "fire_hit",
                                                                             "fire_projectile",
                                                                             "goblin_death",
                                                                             "move_particle",
                                                                             "omnislash_hit",
                                                                             "player_attack_hit",
                                                                             "skill_slashshot_hit",
                                                                             "skill_slashshot_projectile",
                                                                             "skill_whetstone_star",
                                                                             "skill_whirlwind",
                                                                             "teleport"};

// The unsigned cast turns a negative value into a huge index, so the one comparison rejects values
// off either end; they give an empty view.
inline std::string_view NameOf(ParticleEffectType type) {
    const auto i = static_cast<size_t>(type);
    return i < PARTICLE_EFFECT_TYPE_NAMES.size() ? PARTICLE_EFFECT_TYPE_NAMES[i] : std::string_view{};
}

// The type of that name; NONE (the first value) for an empty or unknown name.
inline ParticleEffectType ParseParticleEffectType(std::string_view name) {
    // Starts at 1 because index 0 needs no test: "NONE" falls through to the same result.
    for (size_t i = 1; i < PARTICLE_EFFECT_TYPE_NAMES.size(); ++i)
        if (PARTICLE_EFFECT_TYPE_NAMES[i] == name) return static_cast<ParticleEffectType>(i);
    return ParticleEffectType::NONE;
}

} // namespace PlayerView
