#pragma once
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The errors of decimal arithmetic, thrown by the operators; the Try forms return nothing instead.
class DecimalError : public std::runtime_error {
public:
    enum class Kind { Overflow, DivideByZero };
    DecimalError(Kind kind, const char* message) : std::runtime_error(message), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// A 128-bit decimal number: a 96-bit integer coefficient, a sign and a power-of-ten scale from
// 0 to 28 (value = +-coefficient / 10^scale). Results are rounded to the nearest representable
// value with ties to even; a result beyond about +-7.9e28 is an overflow error, and division by
// zero is an error.
class Decimal {
public:
    using uint128 = unsigned __int128;
    static constexpr int kMaxScale = 28;
    static constexpr uint128 kMaxCoefficient = (uint128(1) << 96) - 1;

    constexpr Decimal() = default;
    template <std::integral I>
    constexpr Decimal(I value) { // NOLINT: integers convert implicitly, as they do in arithmetic
        if constexpr (std::is_signed_v<I>) {
            m_negative = value < 0;
            m_coefficient = m_negative ? uint128(0) - uint128(static_cast<long long>(value))
                                       : uint128(static_cast<long long>(value));
        } else {
            m_coefficient = uint128(static_cast<unsigned long long>(value));
        }
    }
    // The double rounded to 15 significant digits; throws Overflow for a value out of range,
    // an infinity or not-a-number.
    explicit Decimal(double value);
    static std::optional<Decimal> TryFromDouble(double value);
    // The float rounded to 7 significant digits (a float widened to double would keep 15 digits
    // of binary noise: 0.1f is 0.1 here, not 0.100000001490116).
    explicit Decimal(float value);
    static std::optional<Decimal> TryFromFloat(float value);
    // +-coefficient / 10^scale; nothing when the coefficient or the scale is out of range.
    static std::optional<Decimal> FromParts(uint128 coefficient, int scale, bool negative);
    // Invariant text: an optional sign, digits, optionally "." and more digits.
    static std::optional<Decimal> Parse(std::string_view text);

    static constexpr Decimal MaxValue() { return Decimal(kMaxCoefficient, 0, false); }
    static constexpr Decimal MinValue() { return Decimal(kMaxCoefficient, 0, true); }

    uint128 Coefficient() const { return m_coefficient; }
    int Scale() const { return m_scale; }
    bool IsNegative() const { return m_negative; }
    bool IsZero() const { return m_coefficient == 0; }

    double ToDouble() const;
    // Truncated towards zero; throws Overflow when it does not fit.
    long long ToInt64() const;
    // Invariant text with every digit of the scale: "-12.50".
    std::string ToString() const;

    static std::optional<Decimal> TryAdd(const Decimal& a, const Decimal& b);
    static std::optional<Decimal> TrySubtract(const Decimal& a, const Decimal& b);
    static std::optional<Decimal> TryMultiply(const Decimal& a, const Decimal& b);
    static std::optional<Decimal> TryDivide(const Decimal& a, const Decimal& b);

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal operator-() const {
        Decimal r = *this;
        if (r.m_coefficient != 0) r.m_negative = !r.m_negative;
        return r;
    }
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }
    Decimal& operator/=(const Decimal& o) { return *this = *this / o; }

    // Numeric comparison: 1.0 equals 1.00.
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

    static Decimal Floor(const Decimal& d);
    static Decimal Ceiling(const Decimal& d);
    static Decimal Truncate(const Decimal& d);
    // Rounded to that many decimals (0..28), halves to the even neighbour.
    static Decimal Round(const Decimal& d, int decimals = 0);

private:
    constexpr Decimal(uint128 coefficient, int scale, bool negative)
        : m_coefficient(coefficient),
          m_scale(static_cast<std::uint8_t>(scale)),
          m_negative(negative && coefficient != 0) {}

    uint128 m_coefficient = 0;
    std::uint8_t m_scale = 0;
    bool m_negative = false;
};

} // namespace platform
