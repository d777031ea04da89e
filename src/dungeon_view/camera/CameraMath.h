#pragma once
#include "engine/Math.h"

// The small interpolations every camera mode eases with, clamped as the engine's own are.
namespace PlayerView::CameraMath {

inline float Clamp01(float t) { return t < 0 ? 0.0f : (t > 1 ? 1.0f : t); }
inline engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) { return engine::Vector3::Lerp(a, b, t); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline engine::Vector3 NormalizedOrZero(engine::Vector3 v) {
    return v.SqrMagnitude() > 1e-10f ? v.Normalized() : engine::Vector3::Zero();
}

} // namespace PlayerView::CameraMath
