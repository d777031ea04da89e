#pragma once
// A small linear congruential generator, so that benchmark scenes are the same on every run.
#include <cstdint>

class BenchRng {
public:
    explicit BenchRng(uint32_t seed) : m_state(seed) {}
    float Uniform(float lo, float hi) {
        m_state = m_state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(m_state >> 8) / 16777216.0f;
    }

private:
    uint32_t m_state;
};
