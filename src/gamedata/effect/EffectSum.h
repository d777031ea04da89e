#pragma once
#include <cstdint>
#include <limits>

namespace GameLogic {

// An integer sum of effect rates in ten-thousandths. Rates add exactly; a total beyond the
// 32-bit range (only from broken data) stays at the bound instead of wrapping round to a
// rate of the other sign.
class EffectSum {
public:
    void Add(int32_t rate) { m_total += rate; }
    int32_t Total() const {
        if (m_total > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
        if (m_total < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(m_total);
    }
    // The total as a fraction (x 0.0001) when permyriad, else as it is.
    double Value(bool permyriad) const {
        const double total = static_cast<double>(Total());
        return permyriad ? total * 0.0001 : total;
    }

private:
    int64_t m_total = 0;
};

} // namespace GameLogic
