#pragma once
#include <cstdint>

namespace GameLogic {

class UserEffectSearchData;

// A source of passive effects: one effect, one enchant skill, an owned piece.
class IUserEffect {
public:
    virtual ~IUserEffect() = default;
    // Whether any passive effect of this source matches the query.
    virtual bool HaveEffect(const UserEffectSearchData& search) const = 0;
    // The summed rate, in ten-thousandths, of the matching passive effects.
    virtual int32_t GetEffectRate(const UserEffectSearchData& search) const = 0;
};

} // namespace GameLogic
