#include "platform/Random.h"

#include <algorithm>
#include <random>
#include <utility>

namespace platform {

namespace {

struct GlobalSlot {
    std::shared_ptr<Random> builtIn;
    std::shared_ptr<IRandom> current;
};

GlobalSlot& Slot() {
    static GlobalSlot slot = [] {
        std::random_device device;
        std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
        GlobalSlot s;
        s.builtIn = std::make_shared<Random>(seed);
        s.current = s.builtIn;
        return s;
    }();
    return slot;
}

} // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) {
    m_state = 0;
    m_increment = (seed << 1u) | 1u;
    NextUInt32();
    m_state += seed;
    NextUInt32();
}

std::uint32_t Random::NextUInt32() {
    std::uint64_t old = m_state;
    m_state = old * 6364136223846793005ULL + m_increment;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::uint32_t Random::Below(std::uint32_t bound) {
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt32()) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt32()) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

int Random::Range(int min, int max) {
    std::int64_t span = static_cast<std::int64_t>(max) - min;
    if (span == 0) return min;
    if (span > 0) return static_cast<int>(min + static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(span))));
    return static_cast<int>(min - static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(-span))));
}

float Random::Range(float min, float max) {
    // 2^24 evenly spaced steps from 0 to 1, both ends included.
    float unit = static_cast<float>(NextUInt32() >> 8) * (1.0f / 16777215.0f);
    float value = min + (max - min) * unit;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

IRandom& Random::Global() { return *Slot().current; }

void Random::SetGlobal(std::shared_ptr<IRandom> generator) {
    GlobalSlot& slot = Slot();
    slot.current = generator ? std::move(generator) : slot.builtIn;
}

void Random::SeedGlobal(std::uint64_t seed) {
    GlobalSlot& slot = Slot();
    slot.builtIn->Seed(seed);
    slot.current = slot.builtIn;
}

Random::ScopedGlobal::ScopedGlobal(std::shared_ptr<IRandom> generator) : m_previous(Slot().current) {
    SetGlobal(std::move(generator));
}

Random::ScopedGlobal::~ScopedGlobal() { Slot().current = std::move(m_previous); }

} // namespace platform
