/*
 * Asks the voice controller for lines by unit, unit group, actor and voice id, and checks which
 * clip comes out. Requests run on the shared sound world, so rows added to its master tables steer
 * the next pick, and frames must be stepped for a clip to end. The outcome is read back from the
 * playing clip's name, the source's play count or the captured log. Where weights decide, the
 * random source is pinned to a fixed number.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/storage/EncryptedPreferences.h"
#include "gamedata/master/units/VoiceActorGroup.h"
#include "gamedata/master/units/VoiceCondition.h"
#include "gamedata/master/units/Voice.h"
#include "ui/sound/SoundWorld.h"
#include "support/LogCapture.h"

using namespace sound_test;
using Condition = AppPlayerView::SoundResource::VoiceCondition;

namespace {

// Every integer draw gives the same value.
class FixedDraw final : public platform::IRandom {
public:
    // The bounds are ignored, so the value must lie inside the range the picker draws over, or the
    // test would exercise a draw that cannot happen.
    explicit FixedDraw(int value) : m_value(value) {}
    int Range(int, int) override { return m_value; }
    float Range(float min, float) override { return min; }
    std::uint32_t NextUInt32() override { return 0; }

private:
    int m_value;
};

// GoogleTest builds a new object for each test, so every test starts with freshly imported master
// data and rows added by one do not reach the next.
class VoicePlayerTest : public ::testing::Test, public SoundWorld {
protected:
    // The row goes straight into the live table list, and the next request already sees it without
    // another import.
    void AddCondition(int64_t id, int32_t actor, Condition condition, int32_t weight, int32_t voiceId) {
        auto row = std::make_shared<GameLogic::VoiceCondition::Data>();
        row->Id = id;
        row->VoiceActorId = actor;
        row->Condition = static_cast<int32_t>(condition);
        row->Weight = weight;
        row->VoiceId = voiceId;
        master->GetTable<GameLogic::VoiceCondition>()->GetList().push_back(row);
    }
    // Gives an empty string for a missing source, a stopped one and one without a clip alike, so a
    // comparison with "" covers all three.
    std::string Speaking() {
        engine::AudioSource* s = voice().VoiceAudioSource();
        return s && s->isPlaying() && s->clip() ? s->clip()->name() : std::string();
    }
};

} // namespace

// The sample cast: units 1 and 2 are unit group 1, voiced by actor 1 in cast 1 and by actor 3 in
// cast 2 (a fresh install's); unit group 2 by actors 2 and 4. Voice files are named
// voice_<actor>_<condition>_<line>.
TEST_F(VoicePlayerTest, AUnitsVoiceComesFromItsActorInTheCurrentCast) {
    EXPECT_TRUE(voice().PlayVoiceByUnitId(Condition::Attack, 1, false));
    // rfind with start 0 matches only at the front of the name: 0 means the prefix fits. The line
    // number is left open because several lines may share a condition.
    EXPECT_EQ(Speaking().rfind("voice_03_06_", 0), 0u) << Speaking();

    // The next request is unforced and would be refused while the Attack line still speaks.
    voice().VoiceAudioSource()->Stop();
    EXPECT_TRUE(voice().PlayVoiceByUnitGroupId(Condition::QuestStart, 2, false));
    EXPECT_EQ(Speaking().rfind("voice_04_05_", 0), 0u) << Speaking();

    // Unit 0 is any unit, so any actor.
    voice().VoiceAudioSource()->Stop();
    EXPECT_TRUE(voice().PlayVoiceByUnitId(Condition::TitleStart, 0, false));
    // "voice_" takes six characters and the actor two, so the three from position 8 are the
    // condition, whoever the actor is.
    EXPECT_EQ(Speaking().substr(8, 3), "_01") << Speaking();
}

TEST_F(VoicePlayerTest, AnUnforcedVoiceNeverCutsOffASpeakingOneAForcedOneDoes) {
    // Voice 1011 is a file named for actor 1, so the forced Skill line below cannot be confused
    // with one of actor 3's Attack lines.
    AddCondition(900, 3, Condition::Skill, 1, 1011);
    ASSERT_TRUE(voice().PlayVoiceByUnitId(Condition::Attack, 1, false));
    engine::AudioSource* source = voice().VoiceAudioSource();
    const std::string first = Speaking();
    // Four frames of 1/8 s, short enough that the first line is still speaking when the refused
    // requests arrive.
    Seconds(0.5);
    EXPECT_FALSE(voice().PlayVoiceByUnitId(Condition::Attack, 1, false));
    EXPECT_FALSE(voice().PlayVoiceByUnitGroupId(Condition::Attack, 1, false));
    // The clip name alone would not show a restart of the same line; the play count does.
    EXPECT_EQ(source->playCount(), 1);
    EXPECT_EQ(Speaking(), first);

    EXPECT_TRUE(voice().PlayVoiceByUnitId(Condition::Skill, 1, true));
    EXPECT_EQ(Speaking(), "voice_01_01_01");
    // No frame has passed since the forced request, so the new clip stands at its start.
    EXPECT_EQ(source->time(), 0.0f);
    // Once it has ended, an unforced voice speaks again.
    Seconds(1.25);
    EXPECT_TRUE(voice().PlayVoiceByUnitId(Condition::Attack, 1, false));
}

TEST_F(VoicePlayerTest, MissingRowsAreLoggedAndNothingIsPicked) {
    LogCapture log;
    // The cases fail one lookup further each time: the unit's row, the group's actor in the
    // current cast, then the actor's lines for the condition. All are forced, so a false result
    // cannot come from a voice that is still speaking. The messages have to match the logged text
    // exactly, spelling included.
    struct Case {
        const char* name;
        std::function<bool()> play;
        const char* message;
    } cases[] = {
        {"unknown unit", [&] { return voice().PlayVoiceByUnitId(Condition::Attack, 99, true); },
         "Unitマスタが存在しません UnitId:99"},
        {"group outside the cast", [&] { return voice().PlayVoiceByUnitGroupId(Condition::Attack, 9, true); },
         "VoiceActorGroupsマスタが存在しません VoiceActroGroupId:2 UnitGroupId:9"},
        {"no lines for the condition", [&] { return voice().PlayVoiceByUnitId(Condition::Dead, 1, true); },
         "VoiceConditionsマスタが存在しません Condition:Dead VoiceActroId:3"},
    };
    for (const auto& c : cases) {
        // Each message must come from its own case and not be left over from the one before.
        log.Clear();
        EXPECT_FALSE(c.play()) << c.name;
        EXPECT_TRUE(log.Contains(c.message)) << c.name;
        EXPECT_EQ(Speaking(), "") << c.name;
    }
}

TEST_F(VoicePlayerTest, APickedVoiceWithoutItsClipStillCountsAsStarted) {
    LogCapture log;
    auto row = std::make_shared<GameLogic::Voice::Data>();
    row->VoiceId = 5000;
    row->VoiceFileName = "voice_missing";
    master->GetTable<GameLogic::Voice>()->GetList().push_back(row);
    AddCondition(901, 3, Condition::Revive, 1, 5000);
    // The result says that a line was picked, not that it can be heard: the row exists, but its
    // file does not.
    EXPECT_TRUE(voice().PlayVoiceByUnitId(Condition::Revive, 1, true));
    EXPECT_TRUE(
        log.Contains("存在しないボイスファイルです -> VoiceFileName:voice_missing, path: Sounds/voice/voice_missing"));
    EXPECT_EQ(Speaking(), "");

    // A voice id without its row is an error of its own.
    log.Clear();
    // The sample has no Dead line for actor 3, so this row is the only candidate.
    AddCondition(902, 3, Condition::Dead, 1, 6000);
    EXPECT_TRUE(voice().PlayVoiceByUnitId(Condition::Dead, 1, true));
    EXPECT_TRUE(log.Contains("Voicesマスタが存在しません VoiceId:6000"));
}

TEST_F(VoicePlayerTest, AVoiceListedTwiceAddsItsWeightsInsteadOfFailing) {
    // Rows A(1), B(1), A(1): summed, A holds [0, 2] of the draw over [0, 3], so a draw of 2 is
    // A; picking by the rows as they stand would give B.
    AddCondition(910, 7, Condition::GachaRare, 1, 1011);
    AddCondition(911, 7, Condition::GachaRare, 1, 1012);
    AddCondition(912, 7, Condition::GachaRare, 1, 1011);
    // Row by row the running sums are 1, 2 and 3, and a draw of 2 stops at B; with A's weights
    // joined they are 2 and 3, and it stops at A. The fixed draw stays in force for both picks
    // below.
    platform::Random::ScopedGlobal draw(std::make_shared<FixedDraw>(2));
    LogCapture log;
    EXPECT_TRUE(voice().PlayVoiceByVoiceActorId(Condition::GachaRare, 7));
    EXPECT_EQ(Speaking(), "voice_01_01_01");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    voice().PlayVoiceByVoiceActorId(Condition::GachaRare, 7);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u); // reported once
}

TEST_F(VoicePlayerTest, PickingAmongGivenVoicesAndSkitLinesOnTheirOwnSource) {
    // Weights 2 and 2 give running sums 2 and 4, so a draw of 3 passes the first voice and takes
    // the second. With the single weight 5 below, the same draw still falls inside.
    platform::Random::ScopedGlobal draw(std::make_shared<FixedDraw>(3));
    EXPECT_TRUE(
        voice().PlayVoice(std::vector<std::pair<std::string, int32_t>>{{"voice_02_01_01", 2}, {"voice_02_01_02", 2}}));
    EXPECT_EQ(Speaking(), "voice_02_01_02");
    EXPECT_TRUE(voice().PlayVoice(std::vector<std::pair<int32_t, int32_t>>{{1011, 5}}));
    EXPECT_EQ(Speaking(), "voice_01_01_01");

    // A bare voice id is spoken on the skit source, apart from the one that Speaking() reads.
    voice().PlayVoice(2011);
    engine::AudioSource* skit = voice().SkitVoiceAudioSource();
    EXPECT_TRUE(skit->isPlaying());
    EXPECT_EQ(skit->clip()->name(), "voice_02_01_01");
    EXPECT_EQ(Speaking(), "voice_01_01_01"); // the condition voice goes on
    voice().PlayVoice(2012);
    EXPECT_EQ(skit->clip()->name(), "voice_02_01_02");
    // No frame was stepped between the two lines, so the second replaced the first while it was
    // still playing.
    EXPECT_EQ(skit->playCount(), 2);
}

TEST_F(VoicePlayerTest, AnotherCastIsChosenAndKeptOrTheOnlyOneStays) {
    // A fresh install has cast 2 and the change leaves out the current cast, so the result here is
    // cast 1.
    voice().ChangeVoiceActors();
    EXPECT_EQ(voice().GetVoiceActorGroupId(), 1);
    // The default of 0 differs from the expected 1, so a value that was never stored would show.
    EXPECT_EQ(Qv::EncryptedPreferences::GetInt("VoiceActorGroupIdKey", 0), 1);
    EXPECT_TRUE(voice().PlayVoiceByUnitId(Condition::Attack, 1, true));
    EXPECT_EQ(Speaking().rfind("voice_01_06_", 0), 0u) << Speaking();
    // The old sound system is destroyed but the preference store stays, so the cast can only come
    // from the stored value.
    Restart();
    EXPECT_EQ(voice().GetVoiceActorGroupId(), 1);

    auto& rows = master->GetTable<GameLogic::VoiceActorGroup>()->GetList();
    // With the rows of all other casts gone there is nothing to change to: cast 1 stays and the
    // reason is logged.
    std::erase_if(rows, [](const auto& r) { return r->VoiceActorGroupId != 1; });
    LogCapture log;
    voice().ChangeVoiceActors();
    EXPECT_EQ(voice().GetVoiceActorGroupId(), 1);
    EXPECT_TRUE(log.Contains("VoiceActorGroupsマスタにVoiceActroGroupIdが1以外のレコードが存在しません"));
}
