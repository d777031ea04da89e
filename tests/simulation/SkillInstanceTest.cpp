#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Clock.h"
#include "engine/Time.h"
#include "gameplay/commands/skills/CmdAssignActiveSkill.h"
#include "simulation/SimulationTestSupport.h"
#include "simulation/skills/SkillInstance.h"

using namespace GameLogic;
using sim_test::SimWorld;

// The damage rate is the level row's; with SKILL_CONTINUOUS_ACTIVATION it is multiplied while
// the device clock lies within 10 s (both ends included) after the end of the hero's last skill.
TEST(SkillInstances, ContinuousActivationWindow) {
    SimWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    hero.parameter->activeSkills = {{1, 3}};
    CmdAssignActiveSkill::ExecuteStatic(hero.get(), 1);
    SkillInstance* whirlwind = hero->GetSkillInstance(SkillType::Whirlwind);
    ASSERT_NE(whirlwind, nullptr);
    ASSERT_NE(whirlwind->GetUnitActiveSkill(), nullptr);
    EXPECT_EQ(whirlwind->GetUnitActiveSkill()->Level, 3);
    EXPECT_EQ(whirlwind->GetValue1(), 160);
    const int64_t now = engine::Time::LocalNowTicks();

    struct Case {
        double continuousRate;
        double secondsSinceLastSkill;
        double expected;
    };
    const Case cases[] = {
        {0.0, 1.0, 1.35}, {1.5, 9.0, 1.35 * 1.5}, {1.5, 10.0, 1.35 * 1.5}, {1.5, 11.0, 1.35}, {1.5, -1.0, 1.35},
    };
    for (const Case& c : cases) {
        hero.parameter
            ->rates[{EffectDefs::EffectType::SKILL_CONTINUOUS_ACTIVATION, EffectDefs::ConditionType::ALWAYS}] =
            c.continuousRate;
        hero->SetLastExecuteSkillDateTime(now -
                                          static_cast<int64_t>(c.secondsSinceLastSkill * engine::kTicksPerSecond));
        EXPECT_NEAR(whirlwind->GetDamageRate(), c.expected, 1e-9) << c.continuousRate << " " << c.secondsSinceLastSkill;
    }

    // A skill the unit has not learnt has no level row: no damage, level 1.
    CmdAssignActiveSkill::ExecuteStatic(hero.get(), 2);
    SkillInstance* slashShot = hero->GetSkillInstance(SkillType::SlashShot);
    EXPECT_EQ(slashShot->GetUnitActiveSkill(), nullptr);
    EXPECT_DOUBLE_EQ(slashShot->GetDamageRate(), 0.0);
    EXPECT_EQ(slashShot->GetLevel(), 1);
    EXPECT_FLOAT_EQ(slashShot->GetBuildupTime(), 0.3f);
}
