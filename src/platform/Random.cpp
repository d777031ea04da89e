#include "platform/Random.h"

#include <random>
#include <utility>

namespace platform {

// Owns the installed generator; the class's pointers follow every change of it.
struct GlobalSlot {
    std::shared_ptr<Random> builtIn;
    std::shared_ptr<IRandom> current;

    void Install(std::shared_ptr<IRandom> generator) {
        current = generator ? std::move(generator) : builtIn;
        Random::s_builtInCurrent.store(current == builtIn ? builtIn.get() : nullptr, std::memory_order_release);
        Random::s_current.store(current.get(), std::memory_order_release);
    }
};

namespace {

GlobalSlot& Slot() {
    static GlobalSlot slot = [] {
        std::random_device device;
        std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
        GlobalSlot s;
        s.builtIn = std::make_shared<Random>(seed);
        s.Install(nullptr);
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

IRandom& Random::FirstUse() { return *Slot().current; }

void Random::SetGlobal(std::shared_ptr<IRandom> generator) { Slot().Install(std::move(generator)); }

void Random::SeedGlobal(std::uint64_t seed) {
    GlobalSlot& slot = Slot();
    slot.builtIn->Seed(seed);
    slot.Install(nullptr);
}

Random::ScopedGlobal::ScopedGlobal(std::shared_ptr<IRandom> generator) : m_previous(Slot().current) {
    SetGlobal(std::move(generator));
}

Random::ScopedGlobal::~ScopedGlobal() { Slot().Install(std::move(m_previous)); }

} // namespace platform
