#include "foundation/maths/MinMaxInt.h"

#include <limits>

#include "platform/Random.h"

int MinMaxInt::getRandom() const {
    auto& random = platform::Random::Global();
    if (Max < std::numeric_limits<int>::max()) return random.Range(Min, Max + 1);
    // Max + 1 would wrap: shift the range down by one instead.
    if (Min > std::numeric_limits<int>::min()) return random.Range(Min - 1, Max) + 1;
    return static_cast<int>(random.NextUInt32());
}
