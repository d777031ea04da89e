/*
 * Clamps, wraps, rounds, samples, sums and splits numbers, and solves small geometry problems,
 * without keeping state of its own. Pointer overloads overwrite their argument with the result the
 * value overloads compute, and the circle test reduces to the quadratic solver. The sampling
 * functions advance the shared global generator, so adding or reordering draws changes later
 * results, while RandomFromRange only maps a number its caller supplies.
 */
#include "foundation/maths/MathUtil.h"

#include <algorithm>

#include "engine/Log.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// Below min gives min, above max gives max, tested in that order: unlike std::clamp this is
// defined (and min wins) when min > max.
float ClampValue(float v, float min, float max) {
    if (v < min) return min;
    if (v > max) return max;
    return v;
}

template <class V> V LengthClamp(V source, float min, float max) {
    float length = source.Magnitude();
    // Avoids dividing by a length near 0. Such a vector has no usable direction, so it gives zero
    // even when min is positive. Otherwise (3, 4) with max 2 is scaled by 2 / 5 to (1.2, 1.6).
    if (length < 0.00001f) return V{};
    return source * (ClampValue(length, min, max) / length);
}

} // namespace

Vector2 MathUtil::ClampComponents(Vector2 s, float min, float max) {
    return {ClampValue(s.x, min, max), ClampValue(s.y, min, max)};
}
Vector3 MathUtil::ClampComponents(Vector3 s, float min, float max) {
    return {ClampValue(s.x, min, max), ClampValue(s.y, min, max), ClampValue(s.z, min, max)};
}
void MathUtil::ClampComponents(Vector2* s, float min, float max) { *s = ClampComponents(*s, min, max); }
void MathUtil::ClampComponents(Vector3* s, float min, float max) { *s = ClampComponents(*s, min, max); }
Vector2 MathUtil::ClampComponents01(Vector2 s) { return ClampComponents(s, 0, 1); }
Vector3 MathUtil::ClampComponents01(Vector3 s) { return ClampComponents(s, 0, 1); }
void MathUtil::ClampComponents01(Vector2* s) { *s = ClampComponents(*s, 0, 1); }
void MathUtil::ClampComponents01(Vector3* s) { *s = ClampComponents(*s, 0, 1); }
Vector2 MathUtil::Clamp(Vector2 s, float min, float max) { return LengthClamp(s, min, max); }
Vector3 MathUtil::Clamp(Vector3 s, float min, float max) { return LengthClamp(s, min, max); }
void MathUtil::Clamp(Vector2* s, float min, float max) { *s = LengthClamp(*s, min, max); }
void MathUtil::Clamp(Vector3* s, float min, float max) { *s = LengthClamp(*s, min, max); }
Vector2 MathUtil::MultiplyComponents(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector3 MathUtil::MultiplyComponents(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
void MathUtil::MultiplyComponents(Vector2* v, Vector2 m) { *v = MultiplyComponents(*v, m); }
void MathUtil::MultiplyComponents(Vector3* v, Vector3 m) { *v = MultiplyComponents(*v, m); }

double MathUtil::Clamp(double v, double min, double max) {
    if (v < min) return min;
    if (v > max) return max;
    return v;
}

long long MathUtil::Clamp(long long v, long long min, long long max) {
    if (v < min) return min;
    if (v > max) return max;
    return v;
}

// Compares as a double and narrows only a value already in range. Not-a-number fails both tests
// and passes through.
float MathUtil::Clamp01(double v) {
    if (v < 0) return 0;
    if (v > 1) return 1;
    return static_cast<float>(v);
}

double MathUtil::ClampMin(double v, double min) { return v < min ? min : v; }

float MathUtil::InverseClamp(float value, float min, float max) {
    if (value <= min || value >= max) return value;
    return (value - min) < (max - value) ? min : max;
}

int MathUtil::Wrap(int value, int min, int max) {
    if (min == max) return max;
    if (max < min) {
        engine::Log::Error("Wrap MAX needs to be greater that MIN.");
        return value;
    }
    // Whole periods at once, in 64 bits: the same result as stepping one period at a time.
    long long p = static_cast<long long>(max) - min;
    long long v = value;
    // Rounds the number of periods up, so the value lands just inside the range and both bounds
    // stay reachable. For 0..5, 12 moves down two periods to 2, -1 moves up one to 4, and 10
    // becomes 5, not 0.
    if (v < min) v += ((min - v + p - 1) / p) * p;
    if (v > max) v -= ((v - max + p - 1) / p) * p;
    return static_cast<int>(v);
}

int MathUtil::RandomFromRange(int min, int max, std::uint32_t randomValue) {
    // The span in 32-bit signed arithmetic (wrapping), widened with its sign.
    auto span = static_cast<std::int32_t>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min) + 1u);
    if (span == 0) return min; // max = min - 1: no range; no caller passes it
    // Widening to 64 bits keeps the random value non-negative. For 1..6 and a random value of 13,
    // the span is 6, the offset 1 and the result 2.
    long long offset = static_cast<long long>(randomValue) % static_cast<long long>(span);
    return static_cast<int>(min + offset);
}

float MathUtil::RandomSign() { return platform::Random::Global().Range(0, 2) == 0 ? 1.0f : -1.0f; }

float MathUtil::SampleNormalDistributionBoxMuller(float mean, float stdDev) {
    float u1 = platform::Random::Global().Range(0.0f, 1.0f);
    float u2 = platform::Random::Global().Range(0.0f, 1.0f);
    // A draw of exactly 0 would give an infinite sample.
    u1 = std::max(u1, std::numeric_limits<float>::min());
    // The clamped u1 keeps the logarithm finite, and as u1 is at most 1 the value under the root
    // is not negative.
    return std::sqrt(-2.0f * std::log(u1)) * std::sin(u2 * 6.2831855f) * stdDev + mean;
}

// Walks the running total until it passes the draw, so an index is hit in proportion to its
// weight. With weights 2, 3, 1 and a draw of 3, the totals are 2 and then 5, which picks index 1.
// A weight of 0 adds nothing and is not picked.
int MathUtil::SampleDiscreteDistribution(const std::vector<int>& distribution) {
    long long sum = 0;
    for (int w : distribution) sum += w;
    // Keeps both the sum and sum - 1 within int for the cast below.
    sum = std::clamp<long long>(sum, std::numeric_limits<int>::min() + 1LL, std::numeric_limits<int>::max());
    int d = platform::Random::Global().Range(0, static_cast<int>(sum - 1));
    long long total = 0;
    for (std::size_t i = 0; i < distribution.size(); ++i) {
        total += distribution[i];
        if (total > d) return static_cast<int>(i);
    }
    engine::Log::Error("MathUtil.SampleDiscreteDistribution: the weights total less than 1");
    return -1;
}

// For a = 2, r = 3, n = 3, b is 27 and the result -52 / -2 = 26, which is 2 + 6 + 18. r = 1 gives
// 0 / 0, not-a-number.
double MathUtil::PowDoubles(double a, double r, int n) {
    double b = 1;
    for (int i = 0; i < n; ++i) b *= r;
    return ((1 - b) * a) / (1 - r);
}

std::optional<platform::Decimal> MathUtil::PowDecimals(platform::Decimal a, platform::Decimal r, int n) {
    try {
        platform::Decimal b = 1;
        for (int i = 0; i < n; ++i) b *= r;
        return ((platform::Decimal(1) - b) * a) / (platform::Decimal(1) - r);
    } catch (const platform::DecimalError& e) {
        engine::Log::Error(std::string("MathUtil.PowDecimals: ") + e.what());
        return std::nullopt;
    }
}

// nearbyint follows the current rounding mode, by default ties to even: 2.5 with 0 decimals gives
// 2. A negative count rounds to tens, hundreds and so on.
float MathUtil::RoundToNumDecimals(float value, int numDecimals) {
    float s = std::pow(10.0f, static_cast<float>(numDecimals));
    return std::nearbyint(value * s) / s;
}

double MathUtil::RoundToSignificantDigits(double d, int digits) {
    // The logarithm of 0 is minus infinity, so 0 has to leave early.
    if (d == 0) return 0;
    // The power of ten that brings d to a magnitude between 0.1 and 1. For 1234 and 2 digits, s is
    // 10000, 0.1234 rounds to 0.12 and the result is 1200.
    double s = std::pow(10.0, std::floor(std::log10(std::fabs(d))) + 1);
    double scaled = d / s;
    double p = std::pow(10.0, digits);
    return s * (std::nearbyint(scaled * p) / p);
}

std::uint32_t MathUtil::BinomialCoefficient(std::uint32_t n, std::uint32_t k) {
    if (n < k) return 0;
    std::uint32_t r = 1;
    for (std::uint32_t i = 1; i <= k; ++i) {
        r *= n;
        // After step i, r is the coefficient for i, so this division leaves no remainder while the
        // product fits 32 bits. Multiplying first is what makes it exact: 5 over 2 runs 5 / 1 = 5,
        // then 5 * 4 / 2 = 10.
        r /= i;
        --n;
    }
    return r;
}

std::uint32_t MathUtil::UpperPowerOfTwo(std::uint32_t v) {
    // Lets an exact power of two map to itself. 5 becomes 4, the shifts fill the lower bits to 7,
    // and the increment gives 8. An input of 0 wraps round and returns 0.
    v--;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    v++;
    return v;
}

std::uint32_t MathUtil::LowerPowerOfTwo(std::uint32_t v) {
    // Without a set bit the search below would never end.
    if (v == 0) return 0;
    std::uint32_t bit = 1u << 31;
    while ((v & bit) == 0) bit >>= 1;
    return bit;
}

// Both outputs stay untouched when there is no real root. With a positive a, root1 is the smaller:
// 1, -5, 6 gives 2 and 3. A discriminant of 0 gives the same root twice.
bool MathUtil::QuadraticRoots(float a, float b, float c, float& root1, float& root2) {
    float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return false;
    float s = std::sqrt(discriminant);
    root1 = (-b - s) / (2 * a);
    root2 = (-b + s) / (2 * a);
    return true;
}

bool MathUtil::CircleLineIntersections(Vector2 p, Vector2 n, Vector2 q, float r, float& dist1, float& dist2) {
    // Putting p + t n into the circle equation gives a quadratic in t. The results are multiples
    // of n, so they are distances only when n has length 1.
    return QuadraticRoots(Vector2::Dot(n, n), 2 * Vector2::Dot(p - q, n),
                          Vector2::Dot(p, p) + Vector2::Dot(q, q) - 2 * Vector2::Dot(q, p) - r * r, dist1, dist2);
}

Vector3 MathUtil::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
    return pivot + Quaternion::Euler(angles) * (point - pivot);
}

// Column i is the image of the i-th unit vector, so the matrix reproduces f only if f is linear.
Matrix4x4 MathUtil::MatrixFromFunction(const std::function<Vector4(Vector4)>& f) {
    Matrix4x4 m;
    for (int i = 0; i < 4; ++i) {
        Vector4 e;
        (i == 0 ? e.x : i == 1 ? e.y : i == 2 ? e.z : e.w) = 1;
        m.SetColumn(i, f(e));
    }
    return m;
}

Matrix4x4 MathUtil::MatrixFromFunction(const std::function<Vector3(Vector3)>& f) {
    Matrix4x4 m;
    m.SetColumn(0, Vector4(f(Vector3(1, 0, 0)), 0));
    m.SetColumn(1, Vector4(f(Vector3(0, 1, 0)), 0));
    m.SetColumn(2, Vector4(f(Vector3(0, 0, 1)), 0));
    // The fixed last column means no translation is taken from f.
    m.SetColumn(3, Vector4(0, 0, 0, 1));
    return m;
}

void MathUtil::Normalize(Quaternion& q) {
    float sq = Quaternion::Dot(q, q);
    // Leaves a quaternion already close to unit length unchanged and skips the square root.
    if (sq > 0.9999f && sq < 1.0001f) return;
    float length = std::sqrt(sq);
    q = {q.x / length, q.y / length, q.z / length, q.w / length};
}

void MathUtil::DistributeValuesIntoChunksInt(int totalAmount, int numChunks, std::vector<int>& targetList) {
    // Returns before the clear, so the target list keeps its old content.
    if (numChunks <= 0) return;
    targetList.clear();
    int share = totalAmount / numChunks;
    targetList.assign(static_cast<std::size_t>(numChunks), share);
    // Integer division truncates towards zero: 10 in 3 chunks gives 3, 3, 4, and -10 gives -3, -3,
    // -4.
    targetList.back() += totalAmount - numChunks * share;
}

void MathUtil::DistributeValuesIntoChunksDouble(double totalAmount, int numChunks, std::vector<double>& targetList) {
    if (numChunks <= 0) return;
    targetList.clear();
    // Shares are whole numbers rounded down, and the last chunk takes the fraction too: 10.5 in 3
    // gives 3, 3, 4.5, and -10 gives -4, -4, -2.
    double share = std::floor(totalAmount / numChunks);
    double sum = 0;
    for (int i = 0; i < numChunks; ++i) {
        targetList.push_back(share);
        sum += share;
    }
    double difference = totalAmount - sum;
    // An infinite total makes the difference infinity minus infinity; skipping it keeps the last
    // share infinite like the others.
    if (!std::isnan(difference)) targetList.back() += difference;
}
