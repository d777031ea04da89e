/*
 * Checks a single UserEffect and then a UserEffectGroup built from master tables. A search names
 * an effect type and a situation; a matching passive effect answers with its master rate less a
 * reduction, and a group sums the answers of its effects. The group is given just an enchant skill
 * id, so it finds its rows through the registered master, which the fixture fills before any group
 * is constructed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EffectTestSupport.h"
#include "gamedata/effect/EffectConditionAlways.h"
#include "gamedata/effect/EffectConditionLessHpAmount.h"
#include "gamedata/effect/UserEffect.h"
#include "gamedata/effect/UserEffectGroup.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using ET = EffectDefs::EffectType;
using CT = EffectDefs::ConditionType;

namespace {

// The defaults describe a passive effect without a special condition; a positive duration turns it
// into a buff, which passive searches skip.
std::shared_ptr<const EffectDefs::Data> MakeEffect(ET type, int rate, CT condition = CT::ALWAYS, int value = 0,
                                                   int duration = 0) {
    auto e = std::make_shared<EffectDefs::Data>();
    e->EffectType = type;
    e->EffectRate = rate;
    e->Condition = condition;
    e->ConditionValue = value;
    e->Duration = duration;
    return e;
}

} // namespace

TEST(UserEffect, ActualRateIsTheMasterRateLessTheReductionNeverBelowZero) {
    // Pairs of reduction and expected rate for a master rate of 3000. 500 leaves 2500, 4000 would
    // give -1000 and is held at 0, and a negative reduction of -200 raises the rate to 3200.
    const std::pair<int, int> cases[] = {{0, 3000}, {500, 2500}, {3000, 0}, {4000, 0}, {-200, 3200}};
    const EffectConditionAlways always;
    const UserEffectSearchData query(ET::HP_UP, always);
    for (const auto& [reduction, rate] : cases) {
        const UserEffect effect(MakeEffect(ET::HP_UP, 3000), reduction);
        EXPECT_EQ(effect.GetEffectRate(), rate) << reduction;
        // The overload with a search must apply the same reduction as the one without.
        EXPECT_EQ(effect.GetEffectRate(query), rate) << reduction;
    }
}

TEST(UserEffect, PassiveMatchNeedsNoBuffTheConditionTypeAndValueAndTheEffectType) {
    effect_test::FakeCharacter hero;
    // 0.3 counts as 30 percent, so an upper limit of 30 still matches and 29 does not. The two
    // rows of cases with these values sit on either side of that edge.
    hero.hpNormalized = 0.3f;
    EffectConditionLessHpAmount lowHp;
    lowHp.SetCharacter(&hero);
    const EffectConditionAlways always;
    struct Case {
        const char* what;
        std::shared_ptr<const EffectDefs::Data> effect;
        bool matches;
    };
    const Case cases[] = {
        {"matching", MakeEffect(ET::STUN, 700, CT::LESS_HP_AMOUNT, 30), true},
        {"a buff", MakeEffect(ET::STUN, 700, CT::LESS_HP_AMOUNT, 30, 5), false},
        {"zero duration is passive", MakeEffect(ET::STUN, 700, CT::LESS_HP_AMOUNT, 30, 0), true},
        {"negative duration is passive", MakeEffect(ET::STUN, 700, CT::LESS_HP_AMOUNT, 30, -1), true},
        {"another condition type", MakeEffect(ET::STUN, 700, CT::MORE_HP_AMOUNT, 30), false},
        {"a value the condition refuses", MakeEffect(ET::STUN, 700, CT::LESS_HP_AMOUNT, 29), false},
        {"another effect type", MakeEffect(ET::SLOW, 700, CT::LESS_HP_AMOUNT, 30), false},
    };
    const UserEffectSearchData query(ET::STUN, lowHp);
    for (const auto& c : cases) {
        const UserEffect effect(c.effect, 0);
        EXPECT_EQ(effect.HaveEffect(query), c.matches) << c.what;
        // The reduction is 0, so a match yields the whole 700, and an effect that does not match
        // contributes 0.
        EXPECT_EQ(effect.GetEffectRate(query), c.matches ? 700 : 0) << c.what;
    }
    // The same effect searched under the always situation does not match its hit-point condition.
    EXPECT_FALSE(UserEffect(cases[0].effect, 0).HaveEffect(UserEffectSearchData(ET::STUN, always)));
}

class UserEffectGroupTest : public ::testing::Test {
protected:
    UserEffectGroupTest() {
        // Effects 1, 2 and 4 share type 1, which the tests search as HP_UP, but effect 4 has a
        // duration and is therefore a buff. Effect 3 has another type, so it must stay out of the
        // sum.
        m_master.Import<Effect>(R"([
            {"EffectId":1,"EffectType":1,"EffectRate":1250,"Condition":1},
            {"EffectId":2,"EffectType":1,"EffectRate":100000,"Condition":1},
            {"EffectId":3,"EffectType":2,"EffectRate":7,"Condition":1},
            {"EffectId":4,"EffectType":1,"EffectRate":900,"Condition":1,"Duration":10}])");
        // Group 5 names effect 99, which has no row.
        m_master.Import<EffectGroup>(R"([
            {"Id":1,"GroupId":5,"EffectId":1},{"Id":2,"GroupId":6,"EffectId":3},{"Id":3,"GroupId":5,"EffectId":99},
            {"Id":4,"GroupId":5,"EffectId":2},{"Id":5,"GroupId":5,"EffectId":3},{"Id":6,"GroupId":5,"EffectId":4}])");
        // The J delimiter is needed because the description contains a closing parenthesis
        // followed by a quote, which would end a plain raw string early. Skill 11 names group 77,
        // which has no rows.
        m_master.Import<EnchantSkill>(R"J([
            {"EnchantSkillId":10,"Description":"HP+{0}% HP+{1}% ATK+{2}% ({3})","EffectGroupId":5},
            {"EnchantSkillId":11,"Description":"none","EffectGroupId":77}])J");
    }
    // Registers its master for as long as the fixture lives, so groups built in the test bodies
    // can look up their rows.
    effect_test::RegisteredMaster m_master;
    const EffectConditionAlways m_always;
};

// The reduction of 250 is taken from each effect before summing, not once from the total.
TEST_F(UserEffectGroupTest, EffectsInGroupOrderReducedAndSummed) {
    const UserEffectGroup group(10, 250);
    ASSERT_EQ(group.GetUserEffects().size(), 4u); // 99 skipped
    const UserEffectSearchData hp(ET::HP_UP, m_always);
    // 1000 + 99750; the buff (effect 4) does not count.
    EXPECT_EQ(group.GetEffectRate(hp), 100750);
    EXPECT_TRUE(group.HaveEffect(hp));
    // The list holds the matching effects alone, in group order, so the buff and the effect of
    // another type are absent although GetUserEffects contains them.
    const auto list = group.GetUserEffectList(hp);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->GetEffectData().EffectId, 1);
    EXPECT_EQ(list[1]->GetEffectData().EffectId, 2);
    const UserEffectSearchData stun(ET::STUN, m_always);
    EXPECT_FALSE(group.HaveEffect(stun));
    EXPECT_EQ(group.GetEffectRate(stun), 0);
}

// Placeholders are numbered by position among the effects that were found, so the skipped 99
// leaves no gap: {1} is effect 2 and {2} is effect 3. The buff fills {3} even though searches
// ignore it. With a reduction of 5, 1250 becomes 1245 and is shown as 12.45.
TEST_F(UserEffectGroupTest, DescriptionTakesTheRatesInPercent) {
    // 1250 -> 12.5, 100000 -> 1,000, 7 -> 0.07 (two decimals at most), 900 -> 9.
    EXPECT_EQ(UserEffectGroup(10, 0).GetEffectText(), std::vector<std::string>{"HP+12.5% HP+1,000% ATK+0.07% (9)"});
    // The reduced rates are the ones shown.
    EXPECT_EQ(UserEffectGroup(10, 5).GetEffectText(),
              std::vector<std::string>{"HP+12.45% HP+999.95% ATK+0.02% (8.95)"});
    // A skill whose group has no effect gives one empty line.
    EXPECT_EQ(UserEffectGroup(11, 0).GetEffectText(), std::vector<std::string>{""});
}

TEST_F(UserEffectGroupTest, AnUnknownEnchantSkillGivesAnEmptyGroupWithALogLine) {
    // Declared before the group so that lines logged during its construction are captured.
    LogCapture log;
    const UserEffectGroup group(404, 0);
    EXPECT_TRUE(group.GetUserEffects().empty());
    EXPECT_EQ(group.GetEffectRate(UserEffectSearchData(ET::HP_UP, m_always)), 0);
    EXPECT_EQ(group.GetEffectText(), std::vector<std::string>{""});
    // The log line has to contain the id that was not found, so the bad reference can be traced.
    EXPECT_TRUE(log.Contains("404"));
}
