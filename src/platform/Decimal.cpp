/*
 * Implements decimal arithmetic on 96-bit coefficients with a power-of-ten scale. Sums,
 * differences and products are first computed exactly in 256 bits, then Normalize rounds them into
 * range; division instead develops its quotient digit by digit and rounds it before that step. The
 * helpers report a Fault and fill a Parts, from which Make builds the Decimal. The operators turn
 * a fault into an exception and the Try forms into an empty result, so both share the same
 * arithmetic.
 */
#include "platform/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

using uint128 = Decimal::uint128;

// Outcome of the internal helpers, kept apart from DecimalError so that the Try forms can fail
// without throwing.
enum class Fault { None, Overflow, DivideByZero };

// Indexed by exponent. 10^19 is the largest power of ten that 64 bits hold, which is why larger
// powers are applied in steps of at most 19.
constexpr std::uint64_t kPow10[20] = {1ULL,
                                      10ULL,
                                      100ULL,
                                      1000ULL,
                                      10000ULL,
                                      100000ULL,
                                      1000000ULL,
                                      10000000ULL,
                                      100000000ULL,
                                      1000000000ULL,
                                      10000000000ULL,
                                      100000000000ULL,
                                      1000000000000ULL,
                                      10000000000000ULL,
                                      100000000000000ULL,
                                      1000000000000000ULL,
                                      10000000000000000ULL,
                                      100000000000000000ULL,
                                      1000000000000000000ULL,
                                      10000000000000000000ULL};

// Unsigned 256-bit intermediate, little-endian 64-bit limbs: wide enough for a product of two
// coefficients or a coefficient scaled by 10^28.
struct U256 {
    std::uint64_t limb[4] = {0, 0, 0, 0};

    static U256 From(uint128 v) {
        U256 r;
        r.limb[0] = static_cast<std::uint64_t>(v);
        r.limb[1] = static_cast<std::uint64_t>(v >> 64);
        return r;
    }
    // True when every bit from 96 upwards is clear, which includes the upper half of the second
    // limb.
    bool FitsCoefficient() const { return limb[3] == 0 && limb[2] == 0 && (limb[1] >> 32) == 0; }
    bool IsZero() const { return (limb[0] | limb[1] | limb[2] | limb[3]) == 0; }
    // Drops the two upper limbs, so it gives the value only when they are zero.
    uint128 Low128() const { return (uint128(limb[1]) << 64) | limb[0]; }

    // False when the product does not fit.
    bool MulSmall(std::uint64_t m) {
        uint128 carry = 0;
        for (auto& l : limb) {
            // Cannot overflow: (2^64 - 1)^2 plus a carry below 2^64 stays under 2^128.
            uint128 p = uint128(l) * m + carry;
            l = static_cast<std::uint64_t>(p);
            carry = p >> 64;
        }
        return carry == 0;
    }
    // Divides in place and returns the remainder.
    std::uint64_t DivSmall(std::uint64_t d) {
        uint128 rem = 0;
        // Runs from the highest limb down, since each remainder is the upper half of the next
        // dividend. As the remainder is below d, every partial quotient fits 64 bits. A divisor of
        // 0 is not allowed.
        for (int i = 3; i >= 0; --i) {
            uint128 cur = (rem << 64) | limb[i];
            limb[i] = static_cast<std::uint64_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<std::uint64_t>(rem);
    }
    bool AddSmall(std::uint64_t v) {
        for (auto& l : limb) {
            std::uint64_t before = l;
            l += v;
            // An unsigned sum smaller than what was there has wrapped, so a 1 goes on to the next
            // limb; otherwise the addition is finished. False means that the carry left the top
            // limb.
            if (l >= before) return true;
            v = 1;
        }
        return false;
    }
    bool Add(const U256& o) {
        unsigned carry = 0;
        for (int i = 0; i < 4; ++i) {
            uint128 s = uint128(limb[i]) + o.limb[i] + carry;
            limb[i] = static_cast<std::uint64_t>(s);
            carry = static_cast<unsigned>(s >> 64);
        }
        return carry == 0;
    }
    // Requires *this >= o.
    void Sub(const U256& o) {
        unsigned borrow = 0;
        for (int i = 0; i < 4; ++i) {
            uint128 d = uint128(limb[i]) - o.limb[i] - borrow;
            limb[i] = static_cast<std::uint64_t>(d);
            // A negative difference wraps around in 128 bits and sets bit 64: 0 - 1 leaves a limb
            // of all ones and a borrow of 1.
            borrow = static_cast<unsigned>((d >> 64) & 1);
        }
    }
    friend std::strong_ordering Compare(const U256& a, const U256& b) {
        // The highest limb that differs decides.
        for (int i = 3; i >= 0; --i)
            if (a.limb[i] != b.limb[i]) return a.limb[i] <=> b.limb[i];
        return std::strong_ordering::equal;
    }
    // Multiplies by 10^k in place; k = 28 takes two steps, 10^19 and 10^9. On false the value is
    // already partly changed and must be dropped.
    bool MulPow10(int k) {
        while (k > 0) {
            int step = std::min(k, 19);
            if (!MulSmall(kPow10[step])) return false;
            k -= step;
        }
        return true;
    }
};

// Schoolbook multiplication on 64-bit halves. Product, earlier limb and carry add up to at most
// 2^128 - 1, so cur cannot overflow, and four limbs hold any product of two 128-bit numbers.
U256 Multiply(uint128 a, uint128 b) {
    std::uint64_t x[2] = {static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(a >> 64)};
    std::uint64_t y[2] = {static_cast<std::uint64_t>(b), static_cast<std::uint64_t>(b >> 64)};
    U256 r;
    for (int i = 0; i < 2; ++i) {
        uint128 carry = 0;
        for (int j = 0; j < 2; ++j) {
            uint128 cur = uint128(x[i]) * y[j] + r.limb[i + j] + carry;
            r.limb[i + j] = static_cast<std::uint64_t>(cur);
            carry = cur >> 64;
        }
        r.limb[i + 2] = static_cast<std::uint64_t>(carry);
    }
    return r;
}

// Result of a calculation before it becomes a Decimal. Normalize writes it only on success.
struct Parts {
    uint128 coefficient = 0;
    int scale = 0;
    bool negative = false;
};

// Brings an exact intermediate value into range: drops digits (rounding half to even) until the
// coefficient fits 96 bits and the scale is at most 28. Fails when the integer part is too large.
Fault Normalize(U256 v, int scale, bool negative, Parts& out, bool sticky = false) {
    std::uint64_t digit = 0;
    // Each round gives up one decimal place. With scale at 0 there is none left to give up, so a
    // coefficient that is still too wide is an overflow.
    while (scale > Decimal::kMaxScale || !v.FitsCoefficient()) {
        if (scale <= 0) return Fault::Overflow;
        // Before the next digit goes, the previous one is folded into sticky. At the end digit
        // holds the highest dropped digit and sticky tells whether anything below it was nonzero,
        // which separates an exact half from more than a half.
        sticky |= digit != 0;
        digit = v.DivSmall(10);
        --scale;
    }
    // On an exact half the last kept digit decides: 25 losing its 5 stays 2, while 35 becomes 4.
    // With sticky set, 25 becomes 3.
    if (digit > 5 || (digit == 5 && (sticky || (v.limb[0] & 1)))) {
        v.AddSmall(1);
        if (!v.FitsCoefficient()) {
            if (scale <= 0) return Fault::Overflow;
            // Rounding up can outgrow the range only by reaching 2^96 exactly. One more digit is
            // then dropped, at the cost of one decimal place.
            return Normalize(v, scale, negative, out, true);
        }
    }
    out.coefficient = v.Low128();
    out.scale = scale;
    // A negative value that rounds to zero loses its sign, so there is no negative zero.
    out.negative = negative && out.coefficient != 0;
    return Fault::None;
}

[[noreturn]] void Throw(Fault f) {
    if (f == Fault::DivideByZero) throw DecimalError(DecimalError::Kind::DivideByZero, "Attempted to divide by zero.");
    throw DecimalError(DecimalError::Kind::Overflow, "Value was either too large or too small for a Decimal.");
}

// The two magnitudes at a common scale.
void Align(const Decimal& a, const Decimal& b, U256& x, U256& y, int& scale) {
    scale = std::max(a.Scale(), b.Scale());
    x = U256::From(a.Coefficient());
    y = U256::From(b.Coefficient());
    x.MulPow10(scale - a.Scale()); // at most 2^96 * 10^28: fits
    y.MulPow10(scale - b.Scale());
}

Fault AddParts(const Decimal& a, const Decimal& b, bool negateB, Parts& out) {
    U256 x, y;
    int scale;
    Align(a, b, x, y, scale);
    bool na = a.IsNegative();
    // Subtraction is addition with b's sign flipped. A zero b counts as positive either way.
    bool nb = b.IsNegative() != negateB && !b.IsZero();
    if (na == nb) {
        x.Add(y);
        return Normalize(x, scale, na, out);
    }
    // With unlike signs the smaller magnitude is taken from the larger, as Sub requires, and the
    // larger one gives the sign: 0.25 - 1.5 is 150 - 25 = 125 at scale 2, negative, so -1.25.
    if (Compare(x, y) >= 0) {
        x.Sub(y);
        return Normalize(x, scale, na, out);
    }
    y.Sub(x);
    return Normalize(y, scale, nb, out);
}

Fault DivideParts(const Decimal& a, const Decimal& b, Parts& out) {
    const uint128 divisor = b.Coefficient();
    if (divisor == 0) return Fault::DivideByZero;
    bool negative = a.IsNegative() != b.IsNegative();
    uint128 q = a.Coefficient() / divisor;
    uint128 r = a.Coefficient() % divisor;
    int scale = a.Scale() - b.Scale();
    // Long division, one digit at a time: first up to scale 0, then while digits remain and fit.
    while (scale < 0) {
        uint128 r10 = r * 10;
        uint128 next = q * 10 + r10 / divisor;
        if (q > Decimal::kMaxCoefficient / 10 || next > Decimal::kMaxCoefficient) return Fault::Overflow;
        q = next;
        r = r10 % divisor;
        ++scale;
    }
    while (r != 0 && scale < Decimal::kMaxScale) {
        uint128 r10 = r * 10;
        uint128 next = q * 10 + r10 / divisor;
        // Here a digit that no longer fits only costs precision: the loop ends and the remainder
        // is left to the rounding below. Both products are below 2^128, so computing them ahead of
        // the test does no harm.
        if (q > Decimal::kMaxCoefficient / 10 || next > Decimal::kMaxCoefficient) break;
        q = next;
        r = r10 % divisor;
        ++scale;
    }
    // Compares twice the remainder with the divisor to round half to even: 2 / 3 stops at scale 28
    // with remainder 2, and since 4 > 3 the last 6 becomes 7. If the increment reaches 2^96,
    // Normalize takes care of it.
    if (r != 0) {
        uint128 twice = r * 2;
        if (twice > divisor || (twice == divisor && (q & 1))) ++q;
    }
    return Normalize(U256::From(q), scale, negative, out);
}

// Dereferences without a test, so the parts must already be in range, as they are after a
// successful Normalize.
Decimal Make(const Parts& p) { return *Decimal::FromParts(p.coefficient, p.scale, p.negative); }

// Splits |d| into its integer part (at scale 0) and whether a fraction was dropped.
uint128 IntegerPart(const Decimal& d, bool& hadFraction) {
    U256 v = U256::From(d.Coefficient());
    std::uint64_t dropped = 0;
    int k = d.Scale();
    while (k > 0) {
        int step = std::min(k, 19);
        // Remainders are merged with OR, since only their being nonzero matters: 12.50 is 1250 /
        // 100, which leaves 12 and a remainder of 50.
        dropped |= v.DivSmall(kPow10[step]);
        k -= step;
    }
    hadFraction = dropped != 0;
    return v.Low128();
}

} // namespace

std::optional<Decimal> Decimal::FromParts(uint128 coefficient, int scale, bool negative) {
    // Must come before the constructor, which narrows the scale to 8 bits: a scale of 300 would
    // turn into 44.
    if (coefficient > kMaxCoefficient || scale < 0 || scale > kMaxScale) return std::nullopt;
    return Decimal(coefficient, scale, negative);
}

namespace {

// A binary floating value rounded to that many significant digits, trailing zeros dropped.
std::optional<Decimal> FromBinary(double value, int digits) {
    if (!std::isfinite(value)) return std::nullopt;
    if (value == 0) return Decimal();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(value)); // d.ddd...e+XX
    std::uint64_t coefficient = 0;
    const char* e = std::strchr(buf, 'e');
    // Collects digits only, so whichever decimal point character snprintf writes is skipped. At
    // most 15 digits are asked for, which 64 bits hold easily.
    for (const char* p = buf; p != e; ++p)
        if (*p >= '0' && *p <= '9') coefficient = coefficient * 10 + static_cast<std::uint64_t>(*p - '0');
    // For 0.1f with 7 digits the text is 1.000000e-01: coefficient 1000000, scale 6 + 1 = 7. The
    // loop at the end strips that to 1 at scale 1.
    int scale = digits - 1 - std::atoi(e + 1);
    U256 v = U256::From(coefficient);
    if (scale < 0) {
        // The coefficient has at least 7 digits, so more than 40 further zeros put it far out of
        // range.
        if (-scale > 40 || !v.MulPow10(-scale)) return std::nullopt;
        scale = 0;
    }
    if (scale > 80) return Decimal(); // far below the smallest step
    Parts p;
    if (Normalize(v, scale, value < 0, p) != Fault::None) return std::nullopt;
    // Stops at scale 0, so the zeros of a whole number such as 100 stay.
    while (p.scale > 0 && p.coefficient % 10 == 0) {
        p.coefficient /= 10;
        --p.scale;
    }
    return Make(p);
}

} // namespace

std::optional<Decimal> Decimal::TryFromDouble(double value) { return FromBinary(value, 15); }
std::optional<Decimal> Decimal::TryFromFloat(float value) { return FromBinary(static_cast<double>(value), 7); }

Decimal::Decimal(double value) {
    std::optional<Decimal> d = TryFromDouble(value);
    if (!d) Throw(Fault::Overflow);
    *this = *d;
}

Decimal::Decimal(float value) {
    std::optional<Decimal> d = TryFromFloat(value);
    if (!d) Throw(Fault::Overflow);
    *this = *d;
}

// Accepts ".5" and "5." but no lone point, blanks, exponent or group separators. Trailing zeros
// count towards the scale, so "1.50" keeps two decimals.
std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    U256 v;
    int scale = 0, digits = 0;
    bool point = false, sticky = false;
    for (; i < text.size(); ++i) {
        char ch = text[i];
        if (ch == '.' && !point) {
            point = true;
            continue;
        }
        if (ch < '0' || ch > '9') return std::nullopt;
        ++digits;
        // Leading zeros count as digits too. 60 digits stay below 2^256, which is why the results
        // of MulSmall and AddSmall below need no check.
        if (digits > 60) { // more digits than can matter: keep them only for rounding
            if (!point) return std::nullopt;
            sticky |= ch != '0';
            continue;
        }
        v.MulSmall(10);
        v.AddSmall(static_cast<std::uint64_t>(ch - '0'));
        if (point) ++scale;
    }
    if (digits == 0) return std::nullopt;
    Parts p;
    if (Normalize(v, scale, negative, p, sticky) != Fault::None) return std::nullopt;
    return Make(p);
}

double Decimal::ToDouble() const {
    // Indexed by the scale, so it needs an entry for every scale from 0 to kMaxScale.
    static constexpr double kPow10d[29] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                           1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                           1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};
    double v = static_cast<double>(m_coefficient) / kPow10d[m_scale];
    return m_negative ? -v : v;
}

long long Decimal::ToInt64() const {
    bool fraction;
    uint128 whole = IntegerPart(*this, fraction);
    constexpr uint128 limit = uint128(1) << 63;
    // The negative side reaches one further: -2^63 fits a 64-bit integer, +2^63 does not.
    if (m_negative ? whole > limit : whole >= limit) Throw(Fault::Overflow);
    // Negated while still unsigned, because 2^63 itself has no signed 64-bit form to negate.
    return m_negative ? static_cast<long long>(uint128(0) - whole) : static_cast<long long>(whole);
}

std::string Decimal::ToString() const {
    std::string digits;
    uint128 c = m_coefficient;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(c % 10)));
        c /= 10;
    } while (c != 0);
    while (digits.size() <= m_scale) digits.push_back('0');
    std::string out = m_negative ? "-" : "";
    for (std::size_t i = digits.size(); i-- > 0;) {
        out.push_back(digits[i]);
        if (i == m_scale && i != 0) out.push_back('.');
    }
    return out;
}

std::optional<Decimal> Decimal::TryAdd(const Decimal& a, const Decimal& b) {
    Parts p;
    if (AddParts(a, b, false, p) != Fault::None) return std::nullopt;
    return Make(p);
}

std::optional<Decimal> Decimal::TrySubtract(const Decimal& a, const Decimal& b) {
    Parts p;
    if (AddParts(a, b, true, p) != Fault::None) return std::nullopt;
    return Make(p);
}

std::optional<Decimal> Decimal::TryMultiply(const Decimal& a, const Decimal& b) {
    Parts p;
    // Coefficients multiply and scales add: 1.5 * 0.25 is 15 * 25 = 375 at scale 3, or 0.375. The
    // scale can reach 56 before Normalize brings it back to 28.
    if (Normalize(Multiply(a.m_coefficient, b.m_coefficient), a.m_scale + b.m_scale, a.m_negative != b.m_negative, p) !=
        Fault::None)
        return std::nullopt;
    return Make(p);
}

std::optional<Decimal> Decimal::TryDivide(const Decimal& a, const Decimal& b) {
    Parts p;
    if (DivideParts(a, b, p) != Fault::None) return std::nullopt;
    return Make(p);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    Parts p;
    if (Fault f = AddParts(a, b, false, p); f != Fault::None) Throw(f);
    return Make(p);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    Parts p;
    if (Fault f = AddParts(a, b, true, p); f != Fault::None) Throw(f);
    return Make(p);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    Parts p;
    Fault f =
        Normalize(Multiply(a.m_coefficient, b.m_coefficient), a.m_scale + b.m_scale, a.m_negative != b.m_negative, p);
    if (f != Fault::None) Throw(f);
    return Make(p);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    Parts p;
    if (Fault f = DivideParts(a, b, p); f != Fault::None) Throw(f);
    return Make(p);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    bool na = a.IsNegative() && !a.IsZero();
    bool nb = b.IsNegative() && !b.IsZero();
    if (na != nb) return na ? std::strong_ordering::less : std::strong_ordering::greater;
    U256 x, y;
    int scale;
    Align(a, b, x, y, scale);
    std::strong_ordering magnitude = Compare(x, y);
    // Comparing 0 with the ordering reverses it: of two negative numbers the one with the larger
    // magnitude is the smaller, so -2 comes before -1.
    return na ? 0 <=> magnitude : magnitude;
}

Decimal Decimal::Truncate(const Decimal& d) {
    bool fraction;
    return Decimal(IntegerPart(d, fraction), 0, d.m_negative);
}

Decimal Decimal::Floor(const Decimal& d) {
    bool fraction;
    uint128 whole = IntegerPart(d, fraction);
    // Only negative numbers with a fraction move away from zero: -2.5 becomes -3, while 2.5 and
    // -2.0 just lose their decimals.
    if (fraction && d.m_negative) ++whole; // at most 2^96 - 1 as the coefficient bounds the magnitude
    return Decimal(whole, 0, d.m_negative);
}

Decimal Decimal::Ceiling(const Decimal& d) {
    bool fraction;
    uint128 whole = IntegerPart(d, fraction);
    // The mirror image of Floor: 2.1 becomes 3. For -0.5 the whole part is 0 and the constructor
    // clears the sign.
    if (fraction && !d.m_negative) ++whole;
    return Decimal(whole, 0, d.m_negative);
}

Decimal Decimal::Round(const Decimal& d, int decimals) {
    decimals = std::clamp(decimals, 0, kMaxScale);
    // A value with few enough decimals comes back unchanged and is not padded: 1.5 rounded to 3
    // decimals keeps scale 1.
    if (d.m_scale <= decimals) return d;
    U256 v = U256::From(d.m_coefficient);
    int drop = d.m_scale - decimals;
    std::uint64_t digit = 0;
    bool sticky = false;
    for (int i = 0; i < drop; ++i) {
        sticky |= digit != 0;
        digit = v.DivSmall(10);
    }
    // Same rule as in Normalize: 2.5 gives 2, 3.5 gives 4 and 2.51 gives 3. At least one digit has
    // been dropped by now, so adding 1 cannot leave the 96-bit range.
    if (digit > 5 || (digit == 5 && (sticky || (v.limb[0] & 1)))) v.AddSmall(1);
    return Decimal(v.Low128(), decimals, d.m_negative);
}

} // namespace platform
