#pragma once
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "platform/IRandom.h"

namespace platform {

// A generator whose draws a test scripts in advance. Integer and float draws come from their
// own queues (an empty queue gives the lower bound); every call's bounds are recorded. An empty
// range yields its bound without taking a scripted value, as every generator must.
class ScriptedRandom final : public IRandom {
public:
    ScriptedRandom& Ints(std::initializer_list<int> values) {
        m_ints.insert(m_ints.end(), values);
        return *this;
    }
    ScriptedRandom& Floats(std::initializer_list<float> values) {
        m_floats.insert(m_floats.end(), values);
        return *this;
    }
    ScriptedRandom& Bits(std::initializer_list<std::uint32_t> values) {
        m_bits.insert(m_bits.end(), values);
        return *this;
    }

    int Range(int min, int max) override {
        m_intCalls.emplace_back(min, max);
        return min == max ? min : Pop(m_ints, min);
    }
    float Range(float min, float max) override {
        m_floatCalls.emplace_back(min, max);
        return min == max ? min : Pop(m_floats, min);
    }
    std::uint32_t NextUInt32() override { return Pop(m_bits, 0u); }

    const std::vector<std::pair<int, int>>& IntCalls() const { return m_intCalls; }
    const std::vector<std::pair<float, float>>& FloatCalls() const { return m_floatCalls; }

private:
    template <class T> static T Pop(std::deque<T>& queue, T fallback) {
        if (queue.empty()) return fallback;
        T v = queue.front();
        queue.pop_front();
        return v;
    }

    std::deque<int> m_ints;
    std::deque<float> m_floats;
    std::deque<std::uint32_t> m_bits;
    std::vector<std::pair<int, int>> m_intCalls;
    std::vector<std::pair<float, float>> m_floatCalls;
};

} // namespace platform
