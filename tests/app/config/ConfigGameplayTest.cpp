/*
 * Pins the arithmetic and constants behind the gameplay, meta and weapon settings, with many
 * inputs placed where float and double rounding disagree. Tables of cases run through a loop that
 * prints the failing input. Random draws come from a scripted generator installed for one scope,
 * projectile points are measured from a transform posed by hand, and weapon records are parsed
 * from inline JSON, so the expected numbers can be worked out beside the inputs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/config/ConfigGameplay.h"
#include "app/config/ConfigMeta.h"
#include "app/config/WeaponTypeParameter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "platform/Random.h"
#include "platform/ScriptedRandom.h"
#include "support/LogCapture.h"

using App::ConfigGameplay;
using App::ConfigMeta;

// The result is a multiple of the step inside a band of 0.6 to 0.7 of the last floor, and at least
// 1. With step 3 and floor 60 the band runs from 36 to 42, and t = 0.5 lands on 39. With step 3
// and floor 20 the upper end is 14, which drops to the multiple 12. Floors 0, 1 and 2 show the
// minimum of 1.
TEST(ConfigMeta, RetirementBoostTargetFloorUsesSinglePrecision) {
    ConfigMeta meta;
    struct Case {
        int step, floor;
        float t;
        int expected;
    } cases[] = {
        {3, 60, 0.0f, 36},
        {3, 60, 1.0f, 42},
        {3, 60, 0.5f, 39},
        {1, 20, 0.0f, 12},
        {1, 20, 1.0f, 14},
        // 10 x 0.7f is 6.99999988 in double precision but rounds to 7 in single precision.
        {1, 10, 1.0f, 7},
        {3, 20, 1.0f, 12},
        {1, 1, 0.0f, 1},
        {1, 0, 0.5f, 1},
        {3, 2, 1.0f, 1},
        {1, 60, -4.0f, 36},
        {1, 60, 9.0f, 42}, // t clamped to 0..1
    };
    for (const auto& c : cases)
        EXPECT_EQ(meta.GetRetirementBoostTargetFloor(c.step, c.floor, c.t), c.expected)
            << c.step << " " << c.floor << " " << c.t;
}

// For floor 60 the band is 6 wide, room for two preferred steps of 3. For floor 20 it is only 2
// wide, so the step falls back to 1.
TEST(ConfigMeta, RetirementBoostPicksTheStepFromTheBandWidth) {
    ConfigMeta meta;
    auto scripted = std::make_shared<platform::ScriptedRandom>();
    // One value is consumed per call below, so the order of these six matches the order of the
    // expectations.
    scripted->Floats({0.0f, 1.0f, 0.5f, 0.0f, 1.0f, 0.5f});
    platform::Random::ScopedGlobal scope(scripted);
    // A last floor of 60 gives step 3 (36, 42, 39); 20 gives step 1 (12, 14, 13).
    EXPECT_EQ(meta.GetRetirementBoostTargetFloor(60), 36);
    EXPECT_EQ(meta.GetRetirementBoostTargetFloor(60), 42);
    EXPECT_EQ(meta.GetRetirementBoostTargetFloor(60), 39);
    EXPECT_EQ(meta.GetRetirementBoostTargetFloor(20), 12);
    EXPECT_EQ(meta.GetRetirementBoostTargetFloor(20), 14);
    EXPECT_EQ(meta.GetRetirementBoostTargetFloor(20), 13);
    // The draw itself must be an unscaled 0 to 1 fraction; the scaling to floors happens
    // afterwards.
    for (const auto& call : scripted->FloatCalls()) EXPECT_EQ(call, std::make_pair(0.0f, 1.0f));
}

TEST(ConfigMeta, DefaultsAreTheShippedValues) {
    ConfigMeta m;
    EXPECT_EQ(m.RETIREMENT_BOOST_TARGET_FLOOR_PREFERRED_STEP, 3);
    // The comparison is exact, so the f suffix matters: 0.6 as a double is a different number from
    // 0.6f.
    EXPECT_EQ(m.RETIREMENT_BOOST_TARGET_FLOOR_SCALE_MIN, 0.6f);
    EXPECT_EQ(m.RETIREMENT_BOOST_TARGET_FLOOR_SCALE_MAX, 0.7f);
    EXPECT_EQ(m.RETIREMENT_BOOST_TARGET_FLOOR_SCALE_NUM_PREFERRED_STEPS, 2);
    EXPECT_EQ(m.SUPER_FRENZY_BUFF_ATTACK_SPEED_MODIFIER, 1.0f);
    EXPECT_TRUE(m.DUNGEON_BOOST_BOX_SPAWN_ENABLED_DURING_FRENZY);
    EXPECT_EQ(m.DUNGEON_BOOST_BOX_FIRST_RUN_MIN_SPAWN_COUNT_FLOOR, 1);
    EXPECT_EQ(m.DUNGEON_BOOST_BOX_FIRST_RUN_MAX_SPAWN_COUNT_FLOOR, 20);
}

// Each threshold is a float used as an inclusive upper bound on a double ratio. 1.2f widens to
// about 1.20000005, so that exact value still gives 3, while 1.2000001 lies just above it and
// gives 2. Storing a threshold as a double would move these edge cases.
TEST(ConfigGameplay, BossDifficultyThresholdsAreSinglePrecision) {
    struct Case {
        double ratio;
        int expected;
    } cases[] = {
        {static_cast<double>(0.49f), 5},
        {0.49, 5}, // 0.49f is 0.49000000954, so the double 0.49 is still below it
        {0.4900001, 4},
        {static_cast<double>(0.79f), 4},
        {static_cast<double>(1.2f), 3},
        {1.2000001, 2},
        {static_cast<double>(1.59f), 2},
        {1.6, 1},
        {0.0, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(ConfigGameplay::BossDifficultyForRatio(c.ratio), c.expected) << c.ratio;

    // The fields multiply as the first two over the opponent's third, so hero and boss must differ
    // enough to land in opposite end bands.
    ConfigGameplay::DifficultyStats hero{100, 2, 1000}, boss{50, 1, 400};
    // (100 x 2 / 400) / (50 x 1 / 1000) = 10: very easy.
    EXPECT_EQ(ConfigGameplay::CalculateBossDifficulty(true, hero, boss), 1);
    // With the flag false the same stats give 5, the band that the inverse ratio 0.05 / 0.5 = 0.1
    // falls in.
    EXPECT_EQ(ConfigGameplay::CalculateBossDifficulty(false, hero, boss), 5);
}

TEST(ConfigGameplay, RangedProjectileSetup) {
    engine::Engine engine;
    auto* body = engine::GameObject::Create("Body");
    body->transform()->SetPosition({1, 0, 2});
    // Facing +x: local (0, 0, -1) becomes (-1, 0, 0) and local (0, y, z) becomes (z, y, 0).
    body->transform()->SetRotation(engine::Quaternion::Euler({0, 90, 0}));
    // Ten units straight ahead of the body, at ground height.
    const engine::Vector3 target{11, 0, 2};

    // Rotating by 90 degrees goes through trigonometry, which leaves small rounding errors, so
    // points are compared with a tolerance.
    auto check = [](engine::Vector3 a, engine::Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4);
        EXPECT_NEAR(a.y, b.y, 1e-4);
        EXPECT_NEAR(a.z, b.z, 1e-4);
    };
    auto s = ConfigGameplay::GetRangedCharacterProjectileSetup(*body->transform(), std::nullopt, false, target);
    // The x sum comes to 2.5, which is 1.5 ahead of the body at x = 1; z stays 2 because the body
    // faces +x.
    check(s.spawnPoint, {1 + 1 - 1 + 1.5f, 1.5f, 2});
    // The target keeps its x and z but is raised from 0 to the spawn height of 1.5, so the path is
    // level.
    check(s.targetPoint, {11, 1.5f, 2});
    EXPECT_EQ(s.curveHeight, 0);
    // A boss without a view spawnpoint uses (0, 2.625, 2.625).
    s = ConfigGameplay::GetRangedCharacterProjectileSetup(*body->transform(), std::nullopt, true, target);
    check(s.spawnPoint, {1 + 1 - 1 + 2.625f, 2.625f, 2});
    // An explicit spawnpoint replaces the default offset. This one has no forward part, so the
    // shot starts directly above the body.
    s = ConfigGameplay::GetRangedCharacterProjectileSetup(*body->transform(), engine::Vector3{0, 1, 0}, false, target);
    check(s.spawnPoint, {1 + 1 - 1, 1, 2});
    // The same factor links the two default offsets above: 1.5 x 1.75 = 2.625.
    EXPECT_EQ(ConfigGameplay::GetCharacterVisualScale(true), 1.75f);
    EXPECT_EQ(ConfigGameplay::GetCharacterVisualScale(false), 1.0f);
}

TEST(WeaponTypeParameter, LookupAndDisplayTexts) {
    // Type 1 appears twice to show which duplicate wins, and type 2 is left out for the failed
    // lookup.
    auto parsed = App::WeaponTypeParameter::Parse(
        R"({"DataList":[{"Type":1,"AttackSpeed":-0.5,"AttackRange":1.5},{"Type":1,"AttackSpeed":9},{"Type":3,"AttackSpeed":1.2}]})");
    ASSERT_TRUE(parsed);
    const auto* sword = parsed->GetData(1);
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->AttackSpeed, -0.5f); // the first record of the type
    // The text drops the sign, -0.5 becoming "50", while the numeric display value below keeps it
    // as -50.
    EXPECT_EQ(sword->GetAttackSpeedString(), "50");
    EXPECT_EQ(sword->GetAttackRangeString(), "150");
    EXPECT_EQ(sword->AttackSpeedForDisplay(), -50.0f);
    // 1.2f x 100 is 120.0000076 in single precision; the default text has 7 significant digits.
    EXPECT_EQ(parsed->GetData(3)->GetAttackSpeedString(), "120");
    EXPECT_EQ(parsed->GetData(2), nullptr);
    // A table that never received a list must answer lookups with null, just like a list without
    // the type.
    App::WeaponTypeParameter noList;
    EXPECT_EQ(noList.GetData(1), nullptr);
    LogCapture log;
    // A Type of the wrong JSON kind fails the whole parse instead of producing a table with a
    // defaulted record.
    EXPECT_FALSE(App::WeaponTypeParameter::Parse(R"({"DataList":[{"Type":"sword"}]})"));
}

TEST(ConfigGameplay, ConstantsHoldTheShippedValues) {
    EXPECT_EQ(ConfigGameplay::INTERRUPT_DATA_PATH, "InterruptData/InterruptData");
    EXPECT_EQ(ConfigGameplay::CHARACTER_FULLSPEED_ACCELERATION_EASING, Easing::Function::IN_CUBIC);
    // Pins the enumerator's number as well as its name, so reordering the enum is noticed.
    EXPECT_EQ(static_cast<int>(ConfigGameplay::CHARACTER_FULLSPEED_ACCELERATION_EASING), 4);
    // The first two channels are 21/255 and 216/255 written as floats.
    EXPECT_EQ(ConfigGameplay::STUN_MATERIAL_COLOR, engine::Color(0.08235294f, 0.84705883f, 1, 1));
    EXPECT_EQ(ConfigGameplay::SUPER_FRENZY_SKILL_COOLDOWN_MODIFIER, -0.66f);
    EXPECT_EQ(ConfigGameplay::AI_UPDATE_INTERVAL, 0.0666666f);
    // This constant is compared as a double, unlike the float ones above; 0.8f would not equal
    // 0.8.
    EXPECT_EQ(ConfigGameplay::ATTRIBUTE_DISADVANTAGE_RATE, 0.8);
}
