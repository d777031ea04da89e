/*
 * Adds and multiplies doubles so that an infinite result comes back as the largest finite double
 * of the same sign. Infinite operands are logged before the arithmetic and do not stop it:
 * infinity plus 5 is reported and still yields MAX_VALUE.
 */
#include "foundation/maths/DoubleUtils.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "foundation/formatting/StringConvert.h"

namespace Pellworks {

namespace {

double ClampInfinity(double v) {
    if (v == std::numeric_limits<double>::infinity()) return DoubleUtils::MAX_VALUE;
    if (v == -std::numeric_limits<double>::infinity()) return -DoubleUtils::MAX_VALUE;
    return v;
}

void LogInfinite(const char* operation, double a, double b) {
    if (std::isinf(a) || std::isinf(b))
        engine::Log::Error(std::string("DoubleUtils : ") + operation +
                           " - One of the passed values is infinity!! in_a - " + StringConvert::ToText(a) +
                           " - in_b - " + StringConvert::ToText(b));
}

} // namespace

// denorm_min is the smallest positive double, so this is no tolerance: 0.1 + 0.2 and 0.3 compare
// unequal.
bool DoubleUtils::ApproximateEquals(double in_a, double in_b) {
    return std::fabs(in_a - in_b) < std::numeric_limits<double>::denorm_min();
}

double DoubleUtils::OverflowCheckedAddition(double in_a, double in_b) {
    LogInfinite("OverflowCheckedAddition", in_a, in_b);
    return ClampInfinity(in_a + in_b);
}

double DoubleUtils::OverflowCheckedMultiplication(double in_a, double in_b) {
    LogInfinite("OverflowCheckedMultiplication", in_a, in_b);
    return ClampInfinity(in_a * in_b);
}

} // namespace Pellworks
