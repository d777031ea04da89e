#include <gtest/gtest.h>

#include <memory>

#include "gameplay/Binder.h"
#include "gameplay/commands/skills/CmdAssignActiveSkill.h"
#include "gameplay/commands/skills/CmdResetAssignedSkill.h"
#include "simulation/SimulationTestSupport.h"
#include "simulation/skills/SkillInstance.h"

using namespace GameLogic;
using sim_test::SimWorld;

// The hero's skill instances on the sample master: the level is the unit's learnt level as its
// level row gives it, 1 for a skill the unit has not learnt or a level without a row.
TEST(SkillAssignment, AnAssignedInstanceBelongsToTheHeroAndReadsTheUnitsLevel) {
    SimWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    hero.parameter->activeSkills = {{1, 3}, {3, 99}};

    CmdAssignActiveSkill::ExecuteStatic(hero.get(), 1);
    CmdAssignActiveSkill::ExecuteStatic(hero.get(), 3);
    CmdAssignActiveSkill::ExecuteStatic(hero.get(), 4);
    SkillInstance* whirlwind = hero->GetSkillInstance(SkillType::Whirlwind);
    ASSERT_NE(whirlwind, nullptr);
    EXPECT_EQ(whirlwind->CharacterInstance(), hero.get());
    EXPECT_EQ(hero->GetSkillLevel(SkillType::Whirlwind), 3);
    EXPECT_EQ(hero->GetSkillLevel(SkillType::Whetstone), 1) << "no level row 99";
    EXPECT_EQ(hero->GetSkillLevel(SkillType::HydroPump), 1) << "not learnt";
    EXPECT_EQ(hero->GetSkillLevel(SkillType::Huge), 1) << "not assigned";

    CmdAssignActiveSkill::ExecuteStatic(hero.get(), 1);
    EXPECT_NE(hero->GetSkillInstance(SkillType::Whirlwind), whirlwind);
    ASSERT_EQ(hero->skillInstances().size(), 3u);
    EXPECT_EQ(hero->skillInstances().back()->GetSkillType(), SkillType::Whirlwind) << "the new one is appended";

    Binder::CommandProcessor()->execute(std::make_shared<CmdResetAssignedSkill>(hero.get()), 0);
    EXPECT_TRUE(hero->skillInstances().empty());
}
