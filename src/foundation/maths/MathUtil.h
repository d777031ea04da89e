#pragma once
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "foundation/maths/Matrix4x4.h"
#include "platform/Decimal.h"
#include "platform/Random.h"

template <class V>
concept FloatVector = std::same_as<V, engine::Vector2> || std::same_as<V, engine::Vector3>;

// The numeric toolbox: curves through control points, clamps and wraps, random numbers mapped
// into ranges, the geometric growth sum, rounding, chunking and small geometry. Random draws go
// through the global generator.
class MathUtil {
public:
    // Curves (v is not clamped).
    template <FloatVector V> static V QuadraticBezier(float v, V p0, V p1, V p2) {
        float u = 1 - v;
        return (p0 * u + p1 * v) * u + (p1 * u + p2 * v) * v;
    }
    template <FloatVector V> static V CubicBezier(float v, V p0, V p1, V p2, V p3) {
        float u = 1 - v;
        return p0 * (u * u * u) + p1 * (3 * u * u * v) + p2 * (3 * u * v * v) + p3 * (v * v * v);
    }
    // Degree 5 through p0, p1, p2, p3, p4, p4 (coefficients 1, 5, 10, 10, 5, 1).
    template <FloatVector V> static V QuarticBezier(float v, V p0, V p1, V p2, V p3, V p4) {
        float u = 1 - v;
        float u2 = u * u, v2 = v * v;
        return p0 * (u2 * u2 * u) + p1 * (5 * v * u2 * u2) + p2 * (10 * v2 * u2 * u) + p3 * (10 * v2 * v * u2) +
               p4 * (5 * v2 * v2 * u) + p4 * (v2 * v2 * v);
    }
    template <FloatVector V> static V CatmullRomTangent(V a, V b) { return (b - a) * 0.5f; }
    template <FloatVector V> static V Hermite(float v, V a, V at, V b, V bt) {
        float v2 = v * v, v3 = v2 * v;
        return a * (2 * v3 - 3 * v2 + 1) + b * (3 * v2 - 2 * v3) + at * (v3 - 2 * v2 + v) + bt * (v3 - v2);
    }
    // The segment from p1 to p2.
    template <FloatVector V> static V CatmullRom(float v, V p0, V p1, V p2, V p3) {
        return Hermite(v, p1, CatmullRomTangent(p0, p2), p2, CatmullRomTangent(p1, p3));
    }

    // Component-wise: a new vector, or (pointer form) the vector changed in place.
    static engine::Vector2 ClampComponents(engine::Vector2 source, float min, float max);
    static engine::Vector3 ClampComponents(engine::Vector3 source, float min, float max);
    static void ClampComponents(engine::Vector2* source, float min, float max);
    static void ClampComponents(engine::Vector3* source, float min, float max);
    static engine::Vector2 ClampComponents01(engine::Vector2 source);
    static engine::Vector3 ClampComponents01(engine::Vector3 source);
    static void ClampComponents01(engine::Vector2* source);
    static void ClampComponents01(engine::Vector3* source);
    // The direction scaled to a length clamped to min..max; zero for a vector shorter than 1e-5.
    static engine::Vector2 Clamp(engine::Vector2 source, float min, float max);
    static engine::Vector3 Clamp(engine::Vector3 source, float min, float max);
    static void Clamp(engine::Vector2* source, float min, float max);
    static void Clamp(engine::Vector3* source, float min, float max);
    static engine::Vector2 MultiplyComponents(engine::Vector2 a, engine::Vector2 b);
    static engine::Vector3 MultiplyComponents(engine::Vector3 a, engine::Vector3 b);
    static void MultiplyComponents(engine::Vector2* vector, engine::Vector2 multiplier);
    static void MultiplyComponents(engine::Vector3* vector, engine::Vector3 multiplier);

    // Scalars.
    static double Clamp(double v, double min, double max);
    static long long Clamp(long long v, long long min, long long max);
    static float Clamp01(double v);
    static double ClampMin(double v, double min);
    // A value strictly inside min..max moves to the nearer bound (a tie goes to max).
    static float InverseClamp(float value, float min, float max);
    // Moves the value into min..max by whole periods of max - min. max < min is the caller's
    // error: logged, and the value comes back unchanged.
    static int Wrap(int value, int min, int max);
    // min when value is after max, max when it is before min.
    template <class T> static T Loop(const T& value, const T& min, const T& max) {
        if (max < value) return min;
        if (value < min) return max;
        return value;
    }
    template <class T> static bool IsInRange(const T& value, const T& min, const T& max) {
        return !(value < min) && !(max < value);
    }

    // Random numbers.
    // min + (value mod (max - min + 1)): a caller's random value mapped into min..max.
    static int RandomFromRange(int min, int max, std::uint32_t randomValue);
    static float RandomSign();
    static float SampleNormalDistributionBoxMuller(float mean, float stdDev);
    // An index chosen by weight (the last unit of the total is never drawn); -1, logged, when
    // the weights total less than 1.
    static int SampleDiscreteDistribution(const std::vector<int>& distribution);
    // max elements chosen at random, in descending index order; the list itself when max >= its size.
    template <class T> static std::vector<T> GetRandomSubSet(const std::vector<T>& list, int max) {
        if (max >= static_cast<int>(list.size())) return list;
        std::vector<T> result;
        int need = max;
        for (int index = static_cast<int>(list.size()) - 1; index >= 0; --index) {
            int left = index + 1;
            if (need == left ||
                platform::Random::Global().Range(0.0f, 1.0f) < static_cast<float>(need) / static_cast<float>(left)) {
                result.push_back(list[static_cast<std::size_t>(index)]);
                --need;
            }
        }
        return result;
    }

    // The geometric sum a + a r + ... + a r^(n-1), as ((1 - r^n) a) / (1 - r).
    static double PowDoubles(double a, double r, int n);
    // The same in decimal arithmetic; nothing (and a log line) on a decimal overflow or when
    // r = 1 divides by zero.
    static std::optional<platform::Decimal> PowDecimals(platform::Decimal a, platform::Decimal r, int n);

    static float RoundToNumDecimals(float value, int numDecimals);
    static double RoundToSignificantDigits(double d, int digits);
    static std::uint32_t BinomialCoefficient(std::uint32_t n, std::uint32_t k);
    static std::uint32_t UpperPowerOfTwo(std::uint32_t v);
    static std::uint32_t LowerPowerOfTwo(std::uint32_t v);

    // Aggregates over a sequence through a converter.
    template <class T, class F> static float Average(const std::vector<T>& list, F converter) {
        if (list.empty()) return 0;
        using R = std::invoke_result_t<F, const T&>;
        if constexpr (std::is_integral_v<R>) {
            std::uint32_t sum = 0; // 32-bit sum, wrapping
            for (const T& e : list) sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(converter(e)));
            return static_cast<float>(static_cast<std::int32_t>(sum)) / static_cast<float>(list.size());
        } else {
            float sum = 0;
            for (const T& e : list) sum += static_cast<float>(converter(e));
            return sum / static_cast<float>(list.size());
        }
    }
    // 0 (integer converter) or not-a-number (float converter) for an empty list; a converted
    // not-a-number never wins.
    template <class T, class F> static auto FindMax(const std::vector<T>& list, F converter) {
        return Extreme(list, converter, std::greater<>());
    }
    template <class T, class F> static auto FindMin(const std::vector<T>& list, F converter) {
        return Extreme(list, converter, std::less<>());
    }

    // Geometry.
    static bool QuadraticRoots(float a, float b, float c, float& root1, float& root2);
    // Line p + t n against the circle (q, r): the line parameters of the crossings.
    static bool CircleLineIntersections(engine::Vector2 p, engine::Vector2 n, engine::Vector2 q, float r, float& dist1,
                                        float& dist2);
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, engine::Vector3 angles);
    static Matrix4x4 MatrixFromFunction(const std::function<Vector4(Vector4)>& linearFunction);
    static Matrix4x4 MatrixFromFunction(const std::function<engine::Vector3(engine::Vector3)>& linearFunction);
    static void Normalize(engine::Quaternion& q);

    // Splitting: numChunks equal shares, the remainder added to the last one.
    static void DistributeValuesIntoChunksInt(int totalAmount, int numChunks, std::vector<int>& targetList);
    static void DistributeValuesIntoChunksDouble(double totalAmount, int numChunks, std::vector<double>& targetList);

private:
    // The best converted value, starting from the worst value of its type (int or float).
    template <class T, class F, class Better>
    static auto Extreme(const std::vector<T>& list, F converter, Better better) {
        using R = std::conditional_t<std::is_integral_v<std::invoke_result_t<F, const T&>>, int, float>;
        if (list.empty()) return std::is_integral_v<R> ? R(0) : std::numeric_limits<R>::quiet_NaN();
        R best = better(R(1), R(0)) ? std::numeric_limits<R>::lowest() : std::numeric_limits<R>::max();
        for (const T& e : list)
            if (R v = static_cast<R>(converter(e)); better(v, best)) best = v;
        return best;
    }
};
