/*
 * Checks the conditions that decide whether an effect applies: two that compare a character's hit
 * points with a percentage, three that test what kind of character is involved, and one that
 * accepts any situation. FakeCharacter supplies the facts. The hit-point conditions read it at
 * each IsMatch, so a test can change the character between calls, while the kind conditions
 * receive theirs in the constructor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EffectTestSupport.h"
#include "gamedata/effect/EffectConditionAlways.h"
#include "gamedata/effect/EffectConditionAppliedDamage.h"
#include "gamedata/effect/EffectConditionKill.h"
#include "gamedata/effect/EffectConditionLessHpAmount.h"
#include "gamedata/effect/EffectConditionMoreHpAmount.h"
#include "gamedata/effect/EffectConditionTakenDamage.h"

using namespace GameLogic;
using effect_test::FakeCharacter;
using CT = EffectDefs::ConditionType;

TEST(EffectCondition, HitPointsAreCountedInTruncatedWholePercent) {
    struct Case {
        float hp;
        int value;
        bool more;
        bool less;
    };
    // Both comparisons include equality, so 0.5 against 50 satisfies both. 0.999 counts as 99 and
    // misses 100, and 0.01 counts as 1, which is no longer "at most 0". NaN has to end up below 1,
    // and infinity above 100.
    const Case cases[] = {
        {0.5f, 50, true, true},
        {0.4999f, 50, false, true}, // 49.99 % counts as 49
        {0.999f, 100, false, true},
        {1.0f, 100, true, true},
        {0.0f, 0, true, true},
        {0.01f, 0, true, false},
        {std::numeric_limits<float>::quiet_NaN(), 1, false, true}, // a maximum of 0: no hit points
        {std::numeric_limits<float>::infinity(), 100, true, false},
    };
    FakeCharacter hero;
    EffectConditionMoreHpAmount more;
    EffectConditionLessHpAmount less;
    // Without a character both refuse, even for 0 and 100, limits which a normal hit-point value
    // would meet.
    EXPECT_FALSE(more.IsMatch(0));
    EXPECT_FALSE(less.IsMatch(100));
    more.SetCharacter(&hero);
    less.SetCharacter(&hero);
    for (const auto& c : cases) {
        hero.hpNormalized = c.hp;
        EXPECT_EQ(more.IsMatch(c.value), c.more) << c.hp << " vs " << c.value;
        EXPECT_EQ(less.IsMatch(c.value), c.less) << c.hp << " vs " << c.value;
    }
    EXPECT_EQ(more.GetConditionType(), CT::MORE_HP_AMOUNT);
    EXPECT_EQ(less.GetConditionType(), CT::LESS_HP_AMOUNT);
    // Taking the character away brings back the refusal, so a condition can be detached after use.
    more.SetCharacter(nullptr);
    EXPECT_FALSE(more.IsMatch(0));
}

TEST(EffectCondition, TargetKindOfTheCharacterHitHittingOrKilled) {
    struct Case {
        bool player;
        bool boss;
        // Values All 0, Enemy 1, Mob 2, Boss 3, and 9 (unknown, matches anything).
        bool matches[5];
    };
    // The player flag outweighs the boss flag: a player boss matches the same values as a plain
    // player and is not matched by Boss 3. Mob 2 means an enemy that is not a boss.
    const Case cases[] = {
        {false, false, {true, true, true, false, true}},
        {false, true, {true, true, false, true, true}},
        {true, false, {true, false, false, false, true}},
        {true, true, {true, false, false, false, true}},
    };
    const int values[] = {0, 1, 2, 3, 9};
    for (const auto& c : cases) {
        FakeCharacter character;
        character.player = c.player;
        character.boss = c.boss;
        const EffectConditionAppliedDamage applied(&character);
        const EffectConditionTakenDamage taken(&character);
        const EffectConditionKill kill(&character);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(applied.IsMatch(values[i]), c.matches[i]) << c.player << c.boss << values[i];
            EXPECT_EQ(taken.IsMatch(values[i]), c.matches[i]);
            EXPECT_EQ(kill.IsMatch(values[i]), c.matches[i]);
        }
    }
    // A missing character fails even value 0, which accepts any character that is present.
    EXPECT_FALSE(EffectConditionAppliedDamage(nullptr).IsMatch(0));
    EXPECT_EQ(EffectConditionAppliedDamage(nullptr).GetConditionType(), CT::APPLIED_DAMAGE);
    EXPECT_EQ(EffectConditionTakenDamage(nullptr).GetConditionType(), CT::TAKEN_DAMAGE);
    EXPECT_EQ(EffectConditionKill(nullptr).GetConditionType(), CT::KILL);
    EXPECT_EQ(EffectConditionAlways().GetConditionType(), CT::ALWAYS);
    // The value plays no part here, so a negative one is accepted too.
    EXPECT_TRUE(EffectConditionAlways().IsMatch(-5));
}
