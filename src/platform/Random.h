#pragma once
#include <cstdint>
#include <memory>

#include "platform/IRandom.h"

namespace platform {

// A seedable PCG32 generator, and the program's one global generator. Game code draws from
// Random::Global(); tests seed it or install a scripted IRandom for a scope.
class Random final : public IRandom {
public:
    explicit Random(std::uint64_t seed);
    void Seed(std::uint64_t seed);

    int Range(int min, int max) override;
    float Range(float min, float max) override;
    std::uint32_t NextUInt32() override;

    // The generator every draw of the game goes through. Seeded from the system on first use.
    static IRandom& Global();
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
    std::uint32_t Below(std::uint32_t bound);

    std::uint64_t m_state = 0;
    std::uint64_t m_increment = 0;
};

} // namespace platform
