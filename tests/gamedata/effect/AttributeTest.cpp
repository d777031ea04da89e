/*
 * Checks the element objects handed out by AttributeFactory: their damage rates, their Japanese
 * names and how values outside the enum behave. Several checks compare pointers, because the
 * factory gives the same object for the same value. The last test follows a value from a JSON
 * skill row to that shared object.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "gamedata/attribute/AttributeFactory.h"
#include "gamedata/master/skills/ActiveSkill.h"

using GameLogic::AttributeFactory;
using GameLogic::AttributeType;

TEST(Attribute, DamageRateOfEveryAttackerAgainstEveryDefender) {
    // A is the rate with the advantage and D the one without it. Fire (row 1) deals 1.5 to Wood
    // (column 3) and 0.8 to Water (column 2).
    constexpr double A = 1.5, D = 0.8;
    const AttributeType order[] = {AttributeType::None, AttributeType::Fire, AttributeType::Water, AttributeType::Wood};
    // Rows: attacker; columns: defender.
    const double expected[4][4] = {
        {1, 1, 1, 1},
        {1, 1, D, A},
        {1, A, 1, D},
        {1, D, A, 1},
    };
    // The loop indexes go through order[], so the rows and columns of the table must keep the same
    // sequence as that array.
    for (int a = 0; a < 4; ++a) {
        const auto* attacker = AttributeFactory::Create(order[a]);
        EXPECT_EQ(attacker->GetAttributeType(), order[a]);
        for (int d = 0; d < 4; ++d) {
            EXPECT_DOUBLE_EQ(attacker->GetDamageRate(order[d]), expected[a][d]) << a << " vs " << d;
        }
    }
}

TEST(Attribute, OneSharedObjectPerValueAndUnknownValuesAreNeutral) {
    EXPECT_EQ(AttributeFactory::Create(AttributeType::Fire), AttributeFactory::Create(AttributeType::Fire));
    // 7 has no enumerator. It gets a shared object of its own, distinct from the one for None,
    // although it reports None as its type and carries None's name.
    const auto* seven = AttributeFactory::Create(static_cast<AttributeType>(7));
    EXPECT_EQ(seven, AttributeFactory::Create(static_cast<AttributeType>(7)));
    EXPECT_NE(seven, AttributeFactory::Create(AttributeType::None));
    EXPECT_EQ(seven->GetAttributeType(), AttributeType::None);
    EXPECT_EQ(seven->GetName(), "無属性");
    for (auto defender : {AttributeType::None, AttributeType::Fire, AttributeType::Water, AttributeType::Wood}) {
        EXPECT_DOUBLE_EQ(seven->GetDamageRate(defender), 1.0);
        // A defender of an unknown value takes neutral damage too.
        EXPECT_DOUBLE_EQ(AttributeFactory::Create(defender)->GetDamageRate(static_cast<AttributeType>(7)), 1.0);
    }
}

TEST(Attribute, NamesAndTheActiveSkillsElement) {
    const std::pair<AttributeType, std::pair<const char*, const char*>> names[] = {
        {AttributeType::None, {"無属性", "無"}},
        {AttributeType::Fire, {"火属性", "火"}},
        {AttributeType::Water, {"水属性", "水"}},
        {AttributeType::Wood, {"木属性", "木"}},
    };
    for (const auto& [type, name] : names) {
        EXPECT_EQ(AttributeFactory::Create(type)->GetName(), name.first);
        EXPECT_EQ(AttributeFactory::Create(type)->GetShortName(), name.second);
    }
    GameLogic::ActiveSkill skills;
    ASSERT_TRUE(skills.Import(boost::json::parse(R"([{"ActiveSkillId":4,"Attribute":2}])")));
    // The row's Attribute 2 is Water. The pointers match because the skill's element comes from
    // the same shared objects.
    EXPECT_EQ(skills.GetData(4)->GetAttribute(), AttributeFactory::Create(AttributeType::Water));
}
