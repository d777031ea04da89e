#pragma once
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/IRandom.h"

namespace platform {

// A seedable PCG32 generator, and the program's one global generator. Game code draws from
// Random::Global() (or the Global... draws); tests seed it or install a scripted IRandom for a
// scope.
class Random final : public IRandom {
public:
    explicit Random(std::uint64_t seed);
    void Seed(std::uint64_t seed);

    int Range(int min, int max) override {
        const std::int64_t span = static_cast<std::int64_t>(max) - min;
        if (span == 0) return min;
        if (span > 0) return static_cast<int>(min + static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(span))));
        return static_cast<int>(min - static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(-span))));
    }
    float Range(float min, float max) override {
        // 2^24 evenly spaced steps from 0 to 1, both ends included.
        const float unit = static_cast<float>(NextUInt32() >> 8) * (1.0f / 16777215.0f);
        const float value = min + (max - min) * unit;
        return std::clamp(value, std::min(min, max), std::max(min, max));
    }
    std::uint32_t NextUInt32() override {
        const std::uint64_t old = m_state;
        m_state = old * 6364136223846793005ULL + m_increment;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    // The generator every draw of the game goes through. Seeded from the system on first use.
    static IRandom& Global() {
        IRandom* current = s_current.load(std::memory_order_acquire);
        return current ? *current : FirstUse();
    }
    // Global().Range, drawn without a virtual call while the built-in generator is the global
    // one (the draws that run on every hit).
    static int GlobalRange(int min, int max) {
        Random* builtIn = s_builtInCurrent.load(std::memory_order_acquire);
        return builtIn ? builtIn->Range(min, max) : Global().Range(min, max);
    }
    static float GlobalRange(float min, float max) {
        Random* builtIn = s_builtInCurrent.load(std::memory_order_acquire);
        return builtIn ? builtIn->Range(min, max) : Global().Range(min, max);
    }
    // Installs a generator as the global one; nullptr restores the built-in generator.
    static void SetGlobal(std::shared_ptr<IRandom> generator);
    // Restores the built-in generator and seeds it, for reproducible runs.
    static void SeedGlobal(std::uint64_t seed);

    // Installs a generator for the lifetime of the object, then puts the previous one back.
    class ScopedGlobal {
    public:
        explicit ScopedGlobal(std::shared_ptr<IRandom> generator);
        ~ScopedGlobal();
        ScopedGlobal(const ScopedGlobal&) = delete;
        ScopedGlobal& operator=(const ScopedGlobal&) = delete;

    private:
        std::shared_ptr<IRandom> m_previous;
    };

private:
    // A uniform value in [0, bound) for bound >= 1, without modulo bias.
    std::uint32_t Below(std::uint32_t bound) {
        std::uint64_t m = static_cast<std::uint64_t>(NextUInt32()) * bound;
        auto low = static_cast<std::uint32_t>(m);
        if (low < bound) [[unlikely]] {
            const std::uint32_t threshold = (0u - bound) % bound;
            while (low < threshold) {
                m = static_cast<std::uint64_t>(NextUInt32()) * bound;
                low = static_cast<std::uint32_t>(m);
            }
        }
        return static_cast<std::uint32_t>(m >> 32);
    }
    // Creates and seeds the built-in generator and installs it.
    static IRandom& FirstUse();
    friend struct GlobalSlot;

    // The installed generator (owned by the slot in the source file), null before first use;
    // the built-in one again while it is the installed one, else null.
    static inline std::atomic<IRandom*> s_current{nullptr};
    static inline std::atomic<Random*> s_builtInCurrent{nullptr};

    std::uint64_t m_state = 0;
    std::uint64_t m_increment = 0;
};

} // namespace platform
