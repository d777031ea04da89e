#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/IRandom.h"

namespace gameplay_test {

// Answers integer draws from a script (each answer kept inside the asked range), recording the
// ranges asked; float draws give the lower end.
class ScriptedRandom final : public platform::IRandom {
public:
    struct Ask {
        int min, max;
    };
    int Range(int min, int max) override {
        asked.push_back({min, max});
        int value = min;
        if (!script.empty()) {
            value = script.front();
            script.pop_front();
        }
        if (max > min)
            value = value < min ? min : (value >= max ? max - 1 : value);
        else
            value = min;
        return value;
    }
    float Range(float min, float) override { return min; }
    std::uint32_t NextUInt32() override { return 0; }

    std::deque<int> script;
    std::vector<Ask> asked;
};

} // namespace gameplay_test
