#pragma once
#include <cstdint>

class DateTimeExtension {
public:
    // from <= self <= to, on ticks.
    static bool IsBetween(std::int64_t self, std::int64_t from, std::int64_t to) { return from <= self && self <= to; }
};
