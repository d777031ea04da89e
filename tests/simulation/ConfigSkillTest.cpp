/*
 * Exercises the skill config cache in two ways: once against the shipped assets under the current
 * resource root, and once against JSON files written into a temporary folder. Typed and by-id
 * lookups go through the same static interface, whose list and root are process-wide state. The
 * fixture therefore swaps both for the length of a test, so neither test depends on which ran
 * first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "gamedata/master/skills/ActiveSkill.h"
#include "simulation/skills/ConfigSkill.h"
#include "simulation/skills/ConfigSkill_Huge.h"
#include "simulation/skills/ConfigSkill_HydroPump.h"
#include "simulation/skills/ConfigSkill_Omnislash.h"
#include "simulation/skills/ConfigSkill_SlashShot.h"
#include "simulation/skills/ConfigSkill_Whetstone.h"
#include "simulation/skills/ConfigSkill_Whirlwind.h"
#include "support/TempDir.h"

using namespace GameLogic;

namespace {

// Loads from a scratch resource root with an empty cache; the application's cache and root come
// back afterwards.
class ScratchConfigs : public ::testing::Test {
protected:
    // The list is copied here, before the body clears it; clearing first would leave nothing to
    // restore.
    ScratchConfigs() : m_savedList(ConfigSkill::List()), m_savedRoot(engine::Resources::Root()) {
        ConfigSkill::List().clear();
        engine::Resources::SetRoot(m_folder.Path());
        // An output file stream does not create directories, so the folder must exist before the
        // first Write.
        std::filesystem::create_directories(m_folder.Path() / "ConfigSkills");
    }
    // This body runs before the members are destroyed, so the root has stopped pointing at the
    // scratch folder by the time m_folder goes.
    ~ScratchConfigs() override {
        ConfigSkill::List() = m_savedList;
        engine::Resources::SetRoot(m_savedRoot);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the next lookup. Opening it truncates, so a second Write under the same name replaces
        // the first.
        std::ofstream(m_folder.Path() / "ConfigSkills" / (name + ".json")) << text;
    }
    void Remove(const std::string& name) {
        std::filesystem::remove(m_folder.Path() / "ConfigSkills" / (name + ".json"));
    }

    TempDir m_folder;
    ConfigSkill::ConfigList m_savedList;
    std::filesystem::path m_savedRoot;
};

} // namespace

// Every shipped asset loads as its class, once.
TEST(ConfigSkills, TheShippedAssetsLoadAsTheirClasses) {
    EXPECT_EQ(ConfigSkill::AssetPath(SkillType::Whirlwind), "ConfigSkills/ConfigSkill_1_Whirlwind");
    auto whirlwind = ConfigSkill::GetData<ConfigSkill_Whirlwind>();
    // Stops the test on null, since the next lines dereference the pointer.
    ASSERT_TRUE(whirlwind);
    EXPECT_EQ(whirlwind->TotalSpinCount, 3);
    EXPECT_TRUE(whirlwind->SharedData.ExternalControl);
    ASSERT_TRUE(ConfigSkill::GetData<ConfigSkill_SlashShot>());
    EXPECT_EQ(ConfigSkill::GetData<ConfigSkill_SlashShot>()->ProjectileId, 1);
    ASSERT_TRUE(ConfigSkill::GetData<ConfigSkill_Whetstone>());
    EXPECT_EQ(ConfigSkill::GetData<ConfigSkill_Whetstone>()->ObjectPath,
              "Templates/Character/Skill/Skill_Whetstone_Object");
    EXPECT_GT(ConfigSkill::GetData<ConfigSkill_HydroPump>()->SharedData.BuildupTime, 0.0f);
    EXPECT_FLOAT_EQ(ConfigSkill::GetData<ConfigSkill_HydroPump>()->KnockBackForce, 20.0f);
    EXPECT_FLOAT_EQ(ConfigSkill::GetData<ConfigSkill_Huge>()->Duration, 5.0f);
    EXPECT_EQ(ConfigSkill::GetData<ConfigSkill_Omnislash>()->SlashCount, 5);
    EXPECT_EQ(ConfigSkill::GetData<ConfigSkill_Omnislash>()->SharedData.GetOnMidpointParticleEffectType(),
              "omnislash_hit");
    EXPECT_EQ(ConfigSkill::GetData(SkillType::Huge)->GetSkillId(), SkillType::Huge);
    EXPECT_EQ(ConfigSkill::GetData(SkillType::NONE), nullptr);
    EXPECT_EQ(ConfigSkill::GetData(static_cast<SkillType>(7)), nullptr);
    // Compares pointers, not contents: a second load would produce a different object.
    EXPECT_EQ(ConfigSkill::GetData(SkillType::Whirlwind), ConfigSkill::GetData(SkillType::Whirlwind)) << "loaded once";
}

// A missing or unreadable asset gives null and is looked for again next time; keys an asset
// leaves out keep the class's defaults.
TEST_F(ScratchConfigs, NothingIsKeptForAMissingOrBrokenAsset) {
    EXPECT_EQ(ConfigSkill::GetData(SkillType::Omnislash), nullptr);
    EXPECT_TRUE(ConfigSkill::List().empty());

    // Well-formed JSON with a string where a number belongs: the whole asset is rejected, not
    // loaded with a default count.
    Write("ConfigSkill_6_Omnislash", R"({"SlashCount": "five"})");
    EXPECT_EQ(ConfigSkill::GetData(SkillType::Omnislash), nullptr);
    EXPECT_TRUE(ConfigSkill::List().empty());

    Write("ConfigSkill_6_Omnislash", R"({"SharedData": {"BuildupTime": 0.25}, "SlashCount": 7})");
    auto omnislash = ConfigSkill::GetData<ConfigSkill_Omnislash>();
    ASSERT_TRUE(omnislash);
    EXPECT_EQ(omnislash->SlashCount, 7);
    EXPECT_FLOAT_EQ(omnislash->SharedData.BuildupTime, 0.25f);
    // The file names neither this key nor the next two, so these values come from the class.
    EXPECT_FLOAT_EQ(omnislash->Radius, 10.0f);
    EXPECT_FLOAT_EQ(omnislash->DelayBetweenSlashes, 0.15f);
    EXPECT_FLOAT_EQ(omnislash->EffectiveHitRadius, 1.5f);

    // With the file gone a fresh load would give null, so getting the same pointer back shows that
    // the list answered.
    Remove("ConfigSkill_6_Omnislash");
    EXPECT_EQ(ConfigSkill::GetData<ConfigSkill_Omnislash>(), omnislash) << "a loaded asset is kept";
    EXPECT_EQ(ConfigSkill::List().size(), 1u);
}
