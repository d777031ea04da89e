/*
 * Checks the effect, music and voice players on a clock the tests advance with Seconds: which
 * source a request uses, when it starts, is dropped or is ignored, and at what volume. Requests go
 * in through se(), bgm() and voice(), and the audio sources are then read for clip, position and
 * play count. The timings depend on clip lengths in the built-in index and on the half-second fade
 * that comes before a change of music, even from silence. Volumes pass through the preference
 * store and have to outlive Restart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/storage/EncryptedPreferences.h"
#include "foundation/tweens_and_curves/TweenService.h"
#include "ui/sound/SoundWorld.h"
#include "support/LogCapture.h"
#include "ui/SoundResource.h"

using namespace sound_test;
using AppPlayerView::SoundResource;
using SE = SoundResource::SE;
using BGM = SoundResource::BGM;

namespace {

class SoundPlayersTest : public ::testing::Test, public SoundWorld {
protected:
    // Starts `count` different effects, from the first member on.
    void PlayDifferent(int count) {
        // Relies on the enum running without gaps from 1. The number in a member's name is not its
        // value: 1 is No_4_Achieve and 9 is No_12_Ok.
        for (int i = 1; i <= count; ++i) se().PlaySe(static_cast<SE>(i), false);
    }
};

// A resources root of its own whose clip index holds only the given lines, for the life of the
// object.
class ClipIndex {
public:
    explicit ClipIndex(const std::string& lines) : m_saved(engine::Resources::Root()) {
        // The temporary stream closes at the end of this statement, so the index is complete on
        // disk before the root moves to it.
        std::ofstream(m_folder / "AudioClips.txt") << lines;
        engine::Resources::SetRoot(m_folder.Path());
    }
    // Runs before the members are destroyed, so the root has left m_folder by the time that folder
    // object goes.
    ~ClipIndex() { engine::Resources::SetRoot(m_saved); }

private:
    TempDir m_folder;
    std::filesystem::path m_saved;
};

} // namespace

TEST_F(SoundPlayersTest, TheTableNamesEveryEffectAndEachHasABuiltInClip) {
    const auto& table = SoundResource::SeFilePath();
    ASSERT_EQ(table.size(), 41u);
    EXPECT_EQ(table.begin()->first, SE::No_4_Achieve);
    EXPECT_EQ(table.at(SE::No_12_Ok), "12_enter");
    for (const auto& [se, name] : table) {
        auto clip = SoundResource::GetSeAudioClip(se);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name(), name);
    }
    // The lookup takes the exact file name: neither the enum member's name nor another letter case
    // matches.
    EXPECT_EQ(SoundResource::GetSeType("12_enter"), SE::No_12_Ok);
    EXPECT_FALSE(SoundResource::GetSeType("No_12_Ok"));
    EXPECT_FALSE(SoundResource::GetSeType("12_ENTER"));

    LogCapture log;
    // NONE is a valid request for no clip and logs nothing, whereas an unregistered value such as
    // 99 is reported with its number.
    EXPECT_FALSE(SoundResource::GetSeAudioClip(SE::NONE));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(SoundResource::GetSeAudioClip(static_cast<SE>(99)));
    EXPECT_TRUE(log.Contains("登録されてないぞ : 99"));

    EXPECT_EQ(SoundResource::GetBgmName(BGM::QuestSelect), "3_bgm_quest_select");
    EXPECT_EQ(SoundResource::GetBattleBgmName(3), "4_bgm_battle_3");
    EXPECT_EQ(SoundResource::GetBattleBgmAudioClip(3)->name(), "4_bgm_battle_3");
    EXPECT_EQ(SoundResource::GetBgmAudioClip(BGM::Home)->name(), "2_bgm_home");
}

TEST_F(SoundPlayersTest, AFreshInstallHasTheDefaultVolumesAndCastAndASetVolumeLastsEncrypted) {
    EXPECT_FLOAT_EQ(bgm().GetVolume(), 0.2f);
    EXPECT_FLOAT_EQ(se().GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(voice().GetVolume(), 0.5f);
    EXPECT_EQ(voice().GetVoiceActorGroupId(), 2);
    EXPECT_FLOAT_EQ(bgm().AudioSource()->volume(), 0.2f);
    EXPECT_FLOAT_EQ(voice().VoiceAudioSource()->volume(), 0.5f);
    EXPECT_FLOAT_EQ(voice().SkitVoiceAudioSource()->volume(), 0.5f);

    // Creates a source before the volume changes, so the test can see an existing source follow
    // the new value.
    se().PlaySe(SE::No_12_Ok, false);
    bgm().SetVolume(0.7f);
    se().SetVolume(0.3f);
    voice().SetVolume(0.9f);
    EXPECT_FLOAT_EQ(se().GetAudioSource(SE::No_12_Ok)->volume(), 0.3f); // existing sources follow
    EXPECT_FLOAT_EQ(voice().SkitVoiceAudioSource()->volume(), 0.9f);
    auto& store = platform::PreferenceStore::Default();
    // The plain key must be absent: the value is filed under the name that StoredName derives from
    // it.
    EXPECT_FALSE(store.HasKey("BgmVolumeKey"));
    EXPECT_TRUE(store.HasKey(Qv::EncryptedPreferences::StoredName("BgmVolumeKey")));
    const auto journal = store.JournalPath(); // saved at once: nothing waits in the journal
    EXPECT_TRUE(!std::filesystem::exists(journal) || std::filesystem::file_size(journal) == 0);

    // A new launch reads them back.
    platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(folder / "prefs"));
    // The default store has just been replaced by a new object, so the volumes read below come
    // from what was saved on disk.
    Restart();
    EXPECT_FLOAT_EQ(bgm().GetVolume(), 0.7f);
    EXPECT_FLOAT_EQ(bgm().AudioSource()->volume(), 0.7f);
    EXPECT_FLOAT_EQ(se().GetVolume(), 0.3f);
    EXPECT_FLOAT_EQ(voice().GetVolume(), 0.9f);
    EXPECT_FLOAT_EQ(voice().VoiceAudioSource()->volume(), 0.9f);
}

TEST_F(SoundPlayersTest, AnEffectKeepsOneSourceThatRestartsUnlessAskedToLetItSound) {
    se().PlaySe(SE::No_12_Ok, false);
    engine::AudioSource* click = se().GetAudioSource(SE::No_12_Ok);
    ASSERT_TRUE(click);
    EXPECT_TRUE(click->isPlaying());
    EXPECT_FLOAT_EQ(click->volume(), 0.5f);
    EXPECT_FALSE(click->loop());
    // 0.125 and 0.25 are exact in binary, which lets the positions below be compared with
    // EXPECT_EQ.
    Seconds(0.125);
    se().PlaySe(SE::No_12_Ok, false);
    EXPECT_EQ(se().GetAudioSource(SE::No_12_Ok), click);
    EXPECT_EQ(click->playCount(), 2);
    EXPECT_EQ(click->time(), 0.0f);
    Seconds(0.125);
    // With true, a sounding effect is left alone: the position stays 0.125 instead of returning to
    // 0. After 0.25 more the clip would be at 0.375, past its 0.3 s, so the same request then
    // starts it a third time.
    se().PlaySe(SE::No_12_Ok, true);
    EXPECT_EQ(click->playCount(), 2);
    EXPECT_EQ(click->time(), 0.125f);
    Seconds(0.25); // the 0.3 s click has ended
    se().PlaySe(SE::No_12_Ok, true);
    EXPECT_EQ(click->playCount(), 3);

    // NONE gets a silent source of its own.
    se().PlaySe(SE::NONE, false);
    ASSERT_TRUE(se().GetAudioSource(SE::NONE));
    EXPECT_FALSE(se().GetAudioSource(SE::NONE)->clip());
    EXPECT_FALSE(se().GetAudioSource(SE::NONE)->isPlaying());

    se().StopSe(SE::No_12_Ok);
    EXPECT_FALSE(click->isPlaying());
}

TEST_F(SoundPlayersTest, WithTenEffectsSoundingFurtherRequestsAreDroppedUntilOneEnds) {
    PlayDifferent(9); // 4_achieve .. 12_enter
    se().PlaySe(SE::No_29_Knob, false);
    // Nine effects and the knob reach the limit of ten exactly.
    EXPECT_EQ(se().PlayingCount(), 10);
    engine::AudioSource* knob = se().GetAudioSource(SE::No_29_Knob);

    se().PlaySe(SE::No_30_Stamp, false); // no source yet: none is made
    EXPECT_FALSE(se().GetAudioSource(SE::No_30_Stamp));
    Seconds(0.125);
    se().PlaySe(SE::No_29_Knob, false); // its own source exists, and is not restarted
    EXPECT_EQ(knob->playCount(), 1);
    EXPECT_EQ(se().PlayingCount(), 10);

    // 0.125 + 0.25 = 0.375 s have passed, so the two short effects are over and 10 - 2 = 8 remain.
    // That frees room for the stamp refused earlier.
    Seconds(0.25); // the 0.3 s effects (12_enter, 29_knob) end
    EXPECT_EQ(se().PlayingCount(), 8);
    se().PlaySe(SE::No_30_Stamp, false);
    ASSERT_TRUE(se().GetAudioSource(SE::No_30_Stamp));
    EXPECT_TRUE(se().GetAudioSource(SE::No_30_Stamp)->isPlaying());

    se().StopAllSe();
    EXPECT_EQ(se().PlayingCount(), 0);
}

TEST_F(SoundPlayersTest, EffectsByFileName) {
    LogCapture log;
    se().PlaySe("12_enter", false);
    ASSERT_TRUE(se().GetAudioSource(SE::No_12_Ok));
    EXPECT_TRUE(se().GetAudioSource(SE::No_12_Ok)->isPlaying());
    // An unknown name is logged and plays nothing, so the count stays at the one click.
    se().PlaySe("No_12_Ok", false);
    EXPECT_TRUE(log.Contains("存在しないSEファイルだぞ -> [ No_12_Ok ]"));
    EXPECT_EQ(se().PlayingCount(), 1);
}

TEST_F(SoundPlayersTest, AClipMissingAtAnEffectsFirstPlayKeepsItSilentForTheAppRun) {
    {
        // The index lacks 13_cancel while this object lives, so the first play creates the
        // effect's source without a clip. The closing brace brings the real root back.
        ClipIndex onlyTheClick("Sounds/se/12_enter 0.3\n");
        se().PlaySe(SE::No_13_Cancel, false);
    }
    ASSERT_TRUE(SoundResource::GetSeAudioClip(SE::No_13_Cancel)); // the clip is back
    // Finds the source made above and does not look the clip up again, so it stays silent although
    // the clip can now be loaded.
    se().PlaySe(SE::No_13_Cancel, false);
    engine::AudioSource* cancel = se().GetAudioSource(SE::No_13_Cancel);
    ASSERT_TRUE(cancel);
    EXPECT_FALSE(cancel->clip());
    EXPECT_FALSE(cancel->isPlaying());
}

TEST_F(SoundPlayersTest, PauseAndUnPauseReachEveryPlayer) {
    bgm().PlayBgm(BGM::Home, 0);
    // Lets the opening fade finish; until then the music source has not started and there would be
    // nothing to pause.
    Seconds(0.5);
    se().PlaySe(SE::No_7_Win, false);
    voice().PlayVoice(1011);
    ASSERT_TRUE(bgm().AudioSource()->isPlaying());
    sound->Pause();
    EXPECT_FALSE(bgm().AudioSource()->isPlaying());
    EXPECT_FALSE(se().GetAudioSource(SE::No_7_Win)->isPlaying());
    EXPECT_FALSE(voice().SkitVoiceAudioSource()->isPlaying());
    // A long wait: if positions moved on during the pause, a short clip could run out and UnPause
    // would have nothing to resume.
    Seconds(10);
    sound->UnPause();
    EXPECT_TRUE(bgm().AudioSource()->isPlaying());
    EXPECT_TRUE(se().GetAudioSource(SE::No_7_Win)->isPlaying());
    EXPECT_TRUE(voice().SkitVoiceAudioSource()->isPlaying());
}

TEST_F(SoundPlayersTest, MusicFadesOutOnGameTimeAndThenStartsLooping) {
    bgm().PlayBgm(BGM::Home, 0);
    Seconds(0.5);
    engine::AudioSource* music = bgm().AudioSource();
    ASSERT_TRUE(music->clip());
    EXPECT_EQ(music->clip()->name(), "2_bgm_home");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_FLOAT_EQ(music->volume(), 0.2f);
    EXPECT_EQ(bgm().PlayingBgmName(), "2_bgm_home");

    bgm().PlayBgm(BGM::Title, 0);
    Seconds(0.25);
    EXPECT_EQ(music->clip()->name(), "2_bgm_home");
    // Half of the 0.5 s fade has passed, so the volume is half of 0.2. The old clip keeps sounding
    // until the fade is done.
    EXPECT_NEAR(music->volume(), 0.1f, 1e-4);
    EXPECT_EQ(bgm().PlayingBgmName(), "2_bgm_home"); // changes only when the fade ends
    // The fade runs on the game's time: a paused game holds it.
    engine.SetTimeScale(0);
    Seconds(2);
    EXPECT_NEAR(music->volume(), 0.1f, 1e-4);
    engine.SetTimeScale(1);
    // Only the second half of the fade is left, because the two seconds at time scale 0 did not
    // count. The new clip then starts at the full 0.2.
    Seconds(0.25);
    EXPECT_EQ(music->clip()->name(), "1_bgm_title");
    EXPECT_FLOAT_EQ(music->volume(), 0.2f);
    EXPECT_EQ(bgm().PlayingBgmName(), "1_bgm_title");
}

TEST_F(SoundPlayersTest, TheMusicPlayingIsNeverRestartedButPausedMusicIs) {
    bgm().PlayBgm(BGM::Home, 0);
    Seconds(0.5);
    engine::AudioSource* music = bgm().AudioSource();
    Seconds(3);
    bgm().PlayBgm(BGM::Home, 0);
    Seconds(0.5);
    EXPECT_EQ(music->playCount(), 1);
    // 3 + 0.5 s since the music started: the repeated request neither restarted it nor moved its
    // position.
    EXPECT_EQ(music->time(), 3.5f);
    EXPECT_EQ(App::TweenService::Instance()->ActiveCount(), 0u);

    // Paused music does not count as playing, so asking for the same piece goes through a whole
    // change and starts it from 0.
    bgm().Pause();
    bgm().PlayBgm(BGM::Home, 0);
    Seconds(0.5);
    EXPECT_EQ(music->playCount(), 2);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->time(), 0.0f);
}

TEST_F(SoundPlayersTest, ANewerChangeDuringAFadeIsTheOneThatStarts) {
    bgm().PlayBgm(BGM::Home, 0);
    Seconds(0.25);
    bgm().PlayBgm(BGM::QuestSelect, 0);
    Seconds(0.5);
    engine::AudioSource* music = bgm().AudioSource();
    EXPECT_EQ(music->clip()->name(), "3_bgm_quest_select");
    // One start in total shows that Home, replaced halfway through its fade, never began.
    EXPECT_EQ(music->playCount(), 1);
}

TEST_F(SoundPlayersTest, BattleMusicByIdAndADelayedStart) {
    bgm().PlayBattleBgm(3, 1.0f);
    Seconds(0.5);
    engine::AudioSource* music = bgm().AudioSource();
    EXPECT_EQ(music->clip()->name(), "4_bgm_battle_3");
    EXPECT_EQ(bgm().PlayingBgmName(), "4_bgm_battle_3");
    // The source reports playing during its delay, although its position stays at 0.
    EXPECT_TRUE(music->isPlaying());
    Seconds(0.5);
    EXPECT_EQ(music->time(), 0.0f); // still waiting
    Seconds(1.0);
    // The fade ended at 0.5 s and the delay at 1.5 s; at 2.0 s the clip is 0.5 s in.
    EXPECT_EQ(music->time(), 0.5f);

    // Music id 7 has no clip anywhere: silence under that name, asked for again next time.
    bgm().PlayBattleBgm(7, 0);
    Seconds(0.5);
    EXPECT_EQ(bgm().PlayingBgmName(), "4_bgm_battle_7");
    EXPECT_FALSE(music->clip());
    EXPECT_FALSE(music->isPlaying());
    bgm().PlayBattleBgm(7, 0);
    // The name matches but nothing is playing, so the request is not ignored: a new fade is
    // running.
    EXPECT_EQ(App::TweenService::Instance()->ActiveCount(), 1u);
}
