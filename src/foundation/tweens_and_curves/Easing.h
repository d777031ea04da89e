#pragma once

// Easing curves: each maps a progress v (normally 0..1) to an eased value from 0 to 1.
// Evaluated in single precision; inputs are not clamped.
class Easing {
public:
    enum class Function : int {
        LINEAR = 0,
        SMOOTHSTEP = 1,
        IN_QUAD = 2,
        OUT_QUAD = 3,
        IN_CUBIC = 4,
        OUT_CUBIC = 5,
        IN_QUART = 6,
        OUT_QUART = 7,
        IN_QUINT = 8,
        OUT_QUINT = 9,
        SIN = 10,
        INV_SIN = 11,
        WEIGHTED_AVERAGE = 12,
        OVERSHOOT = 13,
        OUT_BACK = 14,
        OUT_BOUNCE = 15,
        IN_BACK = 16,
        IN_OUT_BACK = 17,
        OUT_ELASTIC = 18,
        IN_EXPO = 19,
        OUT_EXPO = 20,
    };

    // 0 for a function value outside the enumeration.
    static float Apply(float v, Function function);

    static float Smoothstep(float v, int iterations);
    static float InQuad(float v);
    static float OutQuad(float v);
    static float InCubic(float v);
    static float OutCubic(float v);
    static float InQuart(float v);
    static float OutQuart(float v);
    static float InQuint(float v);
    static float OutQuint(float v);
    static float Sin(float v);
    static float InvSin(float v);
    static float WeightedAverage(float v, int factor);
    static float Overshoot(float v, float factor);
    static float OutBack(float v, float factor);
    static float InBack(float v, float factor);
    static float InOutBack(float v, float factor);
    static float OutBounce(float v);
    static float OutElastic(float v, float amplitude, float period);
    static float InExpo(float v);
    static float OutExpo(float v);
};
