#pragma once
#include <cstdint>

namespace GameLogic {

// A weighted row: the input of the weighted list pick.
class IHaveWeight {
public:
    virtual ~IHaveWeight() = default;
    virtual std::int32_t GetWeight() const = 0;
};

} // namespace GameLogic
