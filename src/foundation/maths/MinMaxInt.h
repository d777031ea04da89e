#pragma once
#include <boost/describe/class.hpp>

// An inclusive integer range.
class MinMaxInt {
public:
    int Min = 0;
    int Max = 0;

    MinMaxInt() = default;
    MinMaxInt(int min, int max) : Min(min), Max(max) {}

    bool contains(int value) const { return Min <= value && value <= Max; }
    // The integer draw over [Min, Max + 1): both bounds can come out.
    int getRandom() const;

    BOOST_DESCRIBE_CLASS(MinMaxInt, (), (Min, Max), (), ())
};
