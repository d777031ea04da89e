#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "gamedata/effect/EffectConditionTargetKind.h"
#include "gamedata/master/equipment/Effect.h"

namespace GameLogic {

class IEffectCharacter;
class IParameter;

// A fixed list of passive-effect searches of one character whose conditions are ALWAYS or on
// one other character's kind (APPLIED_DAMAGE, TAKEN_DAMAGE, KILL): their answers change only
// with the stat provider's effects and that kind, so the last answers of each kind are kept
// while the provider's effects stamp stays the same. Made once by its user (a hit asks the
// same lists every time); main thread only, like the searches.
class KindSearchRates {
public:
    struct Search {
        EffectDefs::EffectType type;
        EffectDefs::ConditionType condition;
    };
    static constexpr std::size_t MAX_SEARCHES = 8;

    // Searches beyond MAX_SEARCHES, or with another condition, are left out (answer 0).
    constexpr KindSearchRates(std::initializer_list<Search> searches) {
        for (const Search& search : searches) {
            if (m_count == MAX_SEARCHES) break;
            m_searches[m_count++] = search;
        }
    }

    // GetSkillEffectRate (as a fraction) of each search of the character, the kind conditions
    // tested on `other` (may be null), and HaveSkillEffect of each in `found` when it is given;
    // zeros and false for a character without a stat provider. `rates` and `found` have one
    // place per search.
    void Get(const IEffectCharacter& character, const IEffectCharacter* other, std::span<double> rates,
             std::span<bool> found = {}) const;

private:
    struct Kept {
        const IParameter* parameter = nullptr;
        uint64_t stamp = 0;
        std::array<double, MAX_SEARCHES> rates{};
        std::array<bool, MAX_SEARCHES> found{};
    };
    void WorkOut(const IParameter& parameter, const IEffectCharacter* other, Kept& kept) const;

    std::array<Search, MAX_SEARCHES> m_searches{};
    std::size_t m_count = 0;
    mutable std::array<Kept, EffectConditionTargetKind::KIND_COUNT> m_kept{};
};

} // namespace GameLogic
