#pragma once
#include "engine/Math.h"

// 4D float vector and 4x4 float matrix addressed by column (the engine has neither).
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(engine::Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr bool operator==(const Vector4&) const = default;
    constexpr float operator[](int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
};

struct Matrix4x4 {
    // columns[c] is column c.
    Vector4 columns[4];

    constexpr Vector4 GetColumn(int c) const { return columns[c]; }
    constexpr void SetColumn(int c, Vector4 v) { columns[c] = v; }
    constexpr float operator()(int row, int column) const { return columns[column][row]; }
    constexpr bool operator==(const Matrix4x4&) const = default;
    static constexpr Matrix4x4 Zero() { return {}; }
};
