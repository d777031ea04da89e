#include "foundation/formatting/StringConvert.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The "G" form with that many significant digits: no trailing zeros, exponent as E+XX.
std::string General(double v, int digits) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    std::string s(buf);
    if (s == "-0") s = "0";
    return s;
}

} // namespace

std::string StringConvert::FromDouble(double v) { return General(v, 15); }
std::string StringConvert::FromFloat(float v) { return General(static_cast<double>(v), 7); }
