#include "platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <set>

#include "platform/ScriptedRandom.h"

using platform::IRandom;
using platform::Random;
using platform::ScriptedRandom;

TEST(Random, SameSeedGivesTheSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        std::uint32_t x = a.NextUInt32();
        EXPECT_EQ(x, b.NextUInt32());
        differs |= x != c.NextUInt32();
    }
    EXPECT_TRUE(differs);
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(Random, IntegerDrawCoversMinToMaxMinusOne) {
    Random r(1);
    std::map<int, int> seen;
    for (int i = 0; i < 6000; ++i) ++seen[r.Range(-2, 4)];
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, -2);
    EXPECT_EQ(seen.rbegin()->first, 3);
    for (auto [value, count] : seen) EXPECT_GT(count, 800) << value;
}

TEST(Random, IntegerDrawEdgeRanges) {
    Random r(2);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(r.Range(5, 5), 5);
        EXPECT_EQ(r.Range(5, 6), 5);
        int reversed = r.Range(5, 2); // (max, min]
        EXPECT_GE(reversed, 3);
        EXPECT_LE(reversed, 5);
        int wide = r.Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
}

TEST(Random, FloatDrawIncludesBothEnds) {
    Random r(3);
    float lo = 10, hi = -10;
    for (int i = 0; i < 20000; ++i) {
        float v = r.Range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(r.Range(4.0f, 4.0f), 4.0f);
    float reversed = r.Range(3.0f, 1.0f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 3.0f);
}

TEST(Random, GlobalCanBeSeededAndInjected) {
    Random::SeedGlobal(99);
    int first = Random::Global().Range(0, 1000000);
    Random::SeedGlobal(99);
    EXPECT_EQ(Random::Global().Range(0, 1000000), first);

    auto scripted = std::make_shared<ScriptedRandom>();
    scripted->Ints({3}).Floats({0.25f});
    {
        Random::ScopedGlobal scope(scripted);
        EXPECT_EQ(Random::Global().Range(0, 10), 3);
        EXPECT_EQ(Random::Global().Range(0.0f, 1.0f), 0.25f);
        EXPECT_EQ(Random::Global().Range(7, 10), 7); // script exhausted: the lower bound
    }
    scripted->Ints({8}).Floats({0.75f});
    EXPECT_EQ(scripted->Range(4, 4), 4); // an empty range keeps the script for the next draw
    EXPECT_EQ(scripted->Range(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(scripted->Range(0, 10), 8);
    EXPECT_EQ(scripted->Range(0.0f, 1.0f), 0.75f);
    ASSERT_EQ(scripted->IntCalls().size(), 4u);
    EXPECT_EQ(scripted->IntCalls()[0], std::make_pair(0, 10));
    // The previous (built-in) generator is back.
    Random::SeedGlobal(99);
    EXPECT_EQ(Random::Global().Range(0, 1000000), first);
    Random::SetGlobal(nullptr);
}

// The draws that skip the virtual call must follow every change of the installed generator:
// the built-in one's own sequence while it is installed, the installed one's draws otherwise.
TEST(Random, GlobalDrawsFollowTheInstalledGenerator) {
    Random::SeedGlobal(5);
    Random expected(5);
    EXPECT_EQ(Random::GlobalRange(0, 11), expected.Range(0, 11));
    EXPECT_EQ(Random::GlobalRange(0.0f, 1.0f), expected.Range(0.0f, 1.0f));
    EXPECT_EQ(Random::Global().Range(-3, 9), expected.Range(-3, 9));

    auto scripted = std::make_shared<ScriptedRandom>();
    scripted->Ints({4}).Floats({0.5f});
    {
        Random::ScopedGlobal scope(scripted);
        EXPECT_EQ(Random::GlobalRange(0, 11), 4);
        EXPECT_EQ(Random::GlobalRange(0.0f, 1.0f), 0.5f);
    }
    // Back to the built-in generator, which the scripted draws did not advance.
    EXPECT_EQ(Random::GlobalRange(0, 1000), expected.Range(0, 1000));

    scripted->Ints({6});
    Random::SetGlobal(scripted);
    EXPECT_EQ(Random::GlobalRange(0, 11), 6);
    Random::SetGlobal(nullptr);
    EXPECT_EQ(Random::GlobalRange(0.0f, 1.0f), expected.Range(0.0f, 1.0f));

    // An installed generator that is another instance of the built-in class is not mistaken
    // for the built-in one.
    auto other = std::make_shared<Random>(77);
    Random otherExpected(77);
    {
        Random::ScopedGlobal scope(other);
        EXPECT_EQ(Random::GlobalRange(0, 1000000), otherExpected.Range(0, 1000000));
    }
    EXPECT_EQ(Random::GlobalRange(0, 1000000), expected.Range(0, 1000000));
}
