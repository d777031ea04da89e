#pragma once
#include <cstdint>

namespace GameLogic {

class UserEffectSearchData;

// A source of passive effects: an owned piece, one enchant skill on it, or a single effect.
class IUserEffect {
public:
    virtual ~IUserEffect() = default;
    // Whether any passive effect of this source matches the query.
    virtual bool HaveEffect(const UserEffectSearchData& search) const = 0;
    // The summed rate, in ten-thousandths, of the passive effects that match the query.
    virtual int32_t GetEffectRate(const UserEffectSearchData& search) const = 0;
};

} // namespace GameLogic
