/*
 * Drives an AudioSource through its playing states by stepping the engine in real-time frames,
 * then checks how clips are found and parsed. The fixture gives the source tests an engine, one
 * source on its own game object and a one-second clip; playback moves on only when the engine
 * steps, so expected times are sums of frames. The clip tests need no engine: they point the
 * process-wide resources root at a temporary index, or pass bytes straight to the clip parser, and
 * count the logged errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 30.0;

class AudioSourceTest : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in declaration order, so the engine
    // exists before the next line creates a game object.
    Engine engine;
    AudioSource* source = GameObject::Create("Sound")->AddComponent<AudioSource>();
    std::shared_ptr<AudioClip> oneSecond = AudioClip::Make("click", 1.0f);

    // Real time passes in frames of 1/8 s, exact in binary, so that lengths end on a frame.
    void Seconds(double s) { engine.StepFrames(static_cast<int>(s * 8 + 0.5), 0.125); }
};

} // namespace

TEST_F(AudioSourceTest, PlayingEndsWhenTheClipLengthHasPassedUnlessItLoops) {
    source->SetClip(oneSecond);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // 0.875 * 8 + 0.5 truncates to 7 frames, one short of the clip's end.
    Seconds(0.875);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.875f);
    // The eighth frame brings the sum to exactly 1.0, which already counts as the end, and the
    // time goes back to zero.
    Seconds(0.125);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    source->SetLoop(true);
    source->Play();
    // 20 frames make 2.5 s: two full passes of the clip and half of a third.
    Seconds(2.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.5f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, TheGamesTimeScaleDoesNotSlowASource) {
    source->SetClip(oneSecond);
    source->Play();
    // Scaled time stands still from here, so the source can only finish if it follows real time.
    engine.SetTimeScale(0);
    Seconds(1.0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginningAndCountsEachStart) {
    source->SetClip(oneSecond);
    source->Play();
    Seconds(0.625);
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(source->playCount(), 2);
    // Without the restart the two stretches would add up to 1.25 s, past the clip's end.
    Seconds(0.625);
    EXPECT_TRUE(source->isPlaying()); // 0.625 s into the second start
}

TEST_F(AudioSourceTest, ADelayedPlayCountsAsPlayingWhileItWaitsAndStartsLater) {
    source->SetClip(oneSecond);
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.25);
    EXPECT_EQ(source->time(), 0.0f);
    // 1.0 s since the call, less the 0.5 s delay, leaves 0.5 s of the clip played.
    Seconds(0.75);
    EXPECT_EQ(source->time(), 0.5f);
    Seconds(0.5);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseKeepsThePlaceAndUnPauseGoesOnFromIt) {
    source->SetClip(oneSecond);
    source->Play();
    Seconds(0.375);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // Longer than the whole clip, so a pause that let time run on would show.
    Seconds(5.0);
    EXPECT_EQ(source->time(), 0.375f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // 0.375 + 0.5 = 0.875, still inside the clip; the last 0.125 then ends it.
    Seconds(0.5);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.125);
    EXPECT_FALSE(source->isPlaying());

    // Only a playing source pauses; unpausing a stopped one starts nothing.
    source->Pause();
    source->UnPause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->playCount(), 1);
}

TEST_F(AudioSourceTest, AClipLessSourceIsSilentAndAnotherClipStopsTheOldOne) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // A Play without a clip is not counted as a start.
    EXPECT_EQ(source->playCount(), 0);

    source->SetClip(oneSecond);
    source->Play();
    source->SetClip(AudioClip::Make("other", 3.0f));
    EXPECT_FALSE(source->isPlaying());
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeStaysWithinZeroAndOneAndDisablingSilences) {
    // Values in range come back unchanged and others go to the nearer limit. NaN has no nearer
    // limit, as its comparisons are false, and is expected to become 0.
    for (auto [in, out] : {std::pair{0.3f, 0.3f}, {-1.0f, 0.0f}, {4.0f, 1.0f}, {std::nanf(""), 0.0f}}) {
        source->SetVolume(in);
        EXPECT_EQ(source->volume(), out) << in;
    }
    source->SetClip(oneSecond);
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SeveralSourcesOnOneObjectPlayApart) {
    AudioSource* second = source->gameObject()->AddComponent<AudioSource>();
    source->SetClip(oneSecond);
    second->SetClip(AudioClip::Make("long", 2.0f));
    source->Play();
    second->Play();
    // Falls between the two lengths, 1 s and 2 s, so a shared clock or clip would fail one of the
    // checks.
    Seconds(1.5);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(second->isPlaying());
}

TEST(AudioClipsTest, ClipsComeFromTheIndexOfTheResourcesRoot) {
    // The root outlives this test, so it is kept here and put back before the directory is
    // deleted.
    const std::filesystem::path saved = Resources::Root();
    const auto dir = std::filesystem::temp_directory_path() / "engine_audio_clips_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before anything loads it.
    std::ofstream(dir / "AudioClips.txt") << "# comment\n"
                                             "Sounds/se/12_enter 0.25\n"
                                             "\n"
                                             "Sounds/bgm/2_bgm_home\t120 # looped\n"
                                             "Sounds/se/broken abc\n"
                                             "Sounds/se/negative -1\n"
                                             "Sounds/se/nolength\n";
    LogCapture log;
    Resources::SetRoot(dir);

    auto click = AudioClips::Load("Sounds/se/12_enter");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name(), "12_enter");
    EXPECT_FLOAT_EQ(click->length(), 0.25f);
    EXPECT_EQ(AudioClips::Load("Sounds/se/12_enter"), click); // one object per path
    ASSERT_TRUE(AudioClips::Load("Sounds/bgm/2_bgm_home"));
    EXPECT_FLOAT_EQ(AudioClips::Load("Sounds/bgm/2_bgm_home")->length(), 120.0f);
    for (const char* bad : {"Sounds/se/broken", "Sounds/se/negative", "Sounds/se/nolength", "Sounds/se/missing"})
        EXPECT_FALSE(AudioClips::Load(bad)) << bad;
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("line 5"));

    // A changed root reads its own index; the project's index knows the sound table's clips.
    Resources::SetRoot(saved);
    // The old clip is still held here, so its address cannot be reused and a different pointer
    // means a different object.
    EXPECT_NE(AudioClips::Load("Sounds/se/12_enter"), click);
    EXPECT_TRUE(AudioClips::Exists("Sounds/se/44_skill_5"));
    EXPECT_TRUE(AudioClips::Exists("Sounds/voice/voice_01_01_01"));
    std::filesystem::remove_all(dir);
}

TEST(AudioClipsTest, ABundleClipIsItsLengthAsText) {
    LogCapture log;
    const auto bytes = [](std::string s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    auto clip = AudioClip::FromBundleAsset("4_bgm_battle_7", bytes("95.5\n"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "4_bgm_battle_7");
    EXPECT_FLOAT_EQ(clip->length(), 95.5f);
    // Common number parsers accept "nan" and "inf", and stop quietly before " extra", so a
    // successful parse alone is not enough. Each of the five inputs logs one error.
    for (const char* bad : {"", "nan", "inf", "1.0 extra", "\xff\xfe"})
        EXPECT_FALSE(AudioClip::FromBundleAsset("x", bytes(bad))) << bad;
    EXPECT_EQ(log.Count(LogLevel::Error), 5u);
}
