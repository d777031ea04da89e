#pragma once

namespace Pellworks {

// Double arithmetic that clamps an overflow to the largest finite double (or its negative).
class DoubleUtils {
public:
    static constexpr double MAX_VALUE = 1.7976931348623157e308;

    // True only for a difference of exactly 0 (two equal infinities give false).
    static bool ApproximateEquals(double in_a, double in_b);
    // An infinite input is logged first; a not-a-number result passes through.
    static double OverflowCheckedAddition(double in_a, double in_b);
    static double OverflowCheckedMultiplication(double in_a, double in_b);
};

} // namespace Pellworks
