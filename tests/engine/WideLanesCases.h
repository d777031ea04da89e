#pragma once
// The wide lanes answer as plain comparisons do, lane by lane, NaNs, infinities and signed
// zeros included: one check for each form of the lanes a test program includes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

#include "engine/WideLanes.h"

namespace {

void ExpectTheLanesAnswerAsPlainComparisons() {
    using namespace engine;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> values = {-kInf, -1.0f, -0.0f, 0.0f, 1e-39f, 0.5f, 1.0f, kInf, kNaN};
    alignas(32) float a[lanes::kWidth];
    for (size_t first = 0; first < values.size(); ++first)
        for (const float b : values) {
            for (int i = 0; i < lanes::kWidth; ++i) a[i] = values[(first + static_cast<size_t>(i)) % values.size()];
            const lanes::Floats v = lanes::Load(a), splat = lanes::Splat(b);
            const uint32_t less = lanes::Bits(lanes::Less(v, splat)), greater = lanes::Bits(lanes::Greater(v, splat));
            const uint32_t notAtLeast = lanes::Bits(lanes::NotGreaterOrEqual(v, splat));
            const uint32_t notAtMost = lanes::Bits(lanes::NotLessOrEqual(v, splat));
            const uint32_t either = lanes::Bits(lanes::Less(v, splat) | lanes::Greater(v, splat));
            for (int i = 0; i < lanes::kWidth; ++i) {
                EXPECT_EQ(lanes::Lane(less, i), a[i] < b) << a[i] << " < " << b;
                EXPECT_EQ(lanes::Lane(greater, i), a[i] > b) << a[i] << " > " << b;
                EXPECT_EQ(lanes::Lane(notAtLeast, i), !(a[i] >= b)) << a[i] << " !>= " << b;
                EXPECT_EQ(lanes::Lane(notAtMost, i), !(a[i] <= b)) << a[i] << " !<= " << b;
                EXPECT_EQ(lanes::Lane(either, i), a[i] < b || a[i] > b) << a[i] << " <> " << b;
            }
            EXPECT_EQ(either >> lanes::kWidth, 0u) << "a bit per lane, no more";
        }
}

// Every set of lanes writes its lanes' indices in order and counts them; what it writes past
// them is left alone by the caller, so only the room it may use is checked.
void ExpectTheSetLanesIndicesInOrder() {
    using namespace engine;
    for (uint32_t set = 0; set <= lanes::kAllLanes; ++set) {
        uint32_t out[lanes::kWidth + 1];
        std::fill(std::begin(out), std::end(out), 0xdeadbeefu);
        const uint32_t count = lanes::StoreSetLaneIndices(set, 40, out);
        std::vector<uint32_t> expected;
        for (int i = 0; i < lanes::kWidth; ++i)
            if (lanes::Lane(set, i)) expected.push_back(40u + static_cast<uint32_t>(i));
        ASSERT_EQ(count, expected.size()) << "set " << set;
        EXPECT_EQ(std::vector<uint32_t>(out, out + count), expected) << "set " << set;
        EXPECT_EQ(out[lanes::kWidth], 0xdeadbeefu) << "set " << set << " wrote past its room";
    }
}

} // namespace
