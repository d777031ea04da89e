/*
 * Raises gameplay and app events by hand and checks what the two binders make the sound system do.
 * Character, equipment and state events travel on the run's bus, scene changes on appBus, and the
 * results are read back as play counts, clip names and the voice actor group. Set-up order
 * matters: the app bus and the sound system are registered in App::Binder before Binding, and
 * Release runs before they are taken out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/context/Binder.h"
#include "app/context/EventBus.h"
#include "app/context/IScene.h"
#include "gamedata/master/units/VoiceCondition.h"
#include "simulation/SimulationTestSupport.h"
#include "ui/sound/SoundEventBinder.h"
#include "ui/sound/SoundSystem.h"
#include "ui/sound/VoiceEventBinder.h"

using GameLogic::GameplayState;
using SE = AppPlayerView::SoundResource::SE;
using Condition = AppPlayerView::SoundResource::VoiceCondition;

namespace {

// Differs between instances in GetScene alone, so a handler can tell two of them apart by kind but
// not by name.
class StandInScene final : public App::IScene {
public:
    explicit StandInScene(App::Scene scene) : m_scene(scene) {}
    std::string GetSceneName() const override { return "StandIn"; }
    App::Scene GetScene() const override { return m_scene; }

private:
    App::Scene m_scene;
};

// A run's logic world with the app's sound system and both binders bound; effects and voices
// are read from the sound system's sources.
class SoundEventBindersTest : public ::testing::Test, public sim_test::SimWorld {
protected:
    std::shared_ptr<App::EventBus> appBus = std::make_shared<App::EventBus>();
    AppPlayerView::SoundSystem* sound = nullptr;
    AppPlayerView::SoundEventBinder sounds;
    AppPlayerView::VoiceEventBinder voices;
    // Spawned with a true flag that enemy lacks; the tests rely on the binders telling the two
    // characters apart.
    Spawned hero = Spawn({0, 0, 0}, true);
    Spawned enemy = Spawn({2, 0, 0});

    SoundEventBindersTest() {
        App::Binder::SetEventBus(appBus);
        sound = AppPlayerView::SoundSystem::Create();
        App::Binder::SetSoundSystem(sound);
        // Runs before Binding, so whatever this step raises reaches neither binder and cannot
        // disturb the counts.
        engine.Step(sim_test::kStep);
        sounds.Binding();
        voices.Binding();
    }
    ~SoundEventBindersTest() override {
        // The binders let go of their events while the bus and the sound system are still
        // registered. A test may have released them already, so Release has to bear a second call.
        sounds.Release();
        voices.Release();
        App::Binder::SetSoundSystem(nullptr);
        App::Binder::SetEventBus(nullptr);
    }

    // An effect has no source until it is first played, so a null source counts as zero plays. The
    // count keeps growing during a test, and StopAllSe does not reset it.
    int Played(SE se) {
        engine::AudioSource* s = sound->Se()->GetAudioSource(se);
        return s ? static_cast<int>(s->playCount()) : 0;
    }
    int Sounding() { return sound->Se()->PlayingCount(); }
    int64_t Spoken() { return sound->Voice()->VoiceAudioSource()->playCount(); }
};

} // namespace

TEST_F(SoundEventBindersTest, EquippingHealingAndTheHerosLevelUpSound) {
    bus->Equipped(hero.get(), nullptr, nullptr);
    bus->EquippedFromMyset(nullptr, nullptr);
    // Two plays, one from each way of equipping.
    EXPECT_EQ(Played(SE::No_19_Equip), 2);

    // The two gains differ in character and in the last argument, and exactly one of them is
    // heard.
    bus->CharacterHpGained(enemy.get(), 5, false);
    bus->CharacterHpGained(hero.get(), 5, true);
    EXPECT_EQ(Played(SE::No_11_Heal), 1);

    bus->CharacterLeveledUpCharacter(enemy.get());
    EXPECT_EQ(Played(SE::No_31_UnitReinforce), 0);
    bus->CharacterLeveledUpCharacter(hero.get());
    EXPECT_EQ(Played(SE::No_31_UnitReinforce), 1);
}

TEST_F(SoundEventBindersTest, RevivalAndTheEndsOfFloorsByTheirRoom) {
    bus->GameplayStateChanged(GameplayState::REVIVAL, GameplayState::ACTION);
    EXPECT_EQ(Played(SE::No_10_Revival), 1);
    // Entering ACTION is not enough for the revival sound; the state being left must be REVIVAL,
    // so the count stays at 1.
    for (auto from : {GameplayState::WAITING, GameplayState::BOSS_FIGHT, GameplayState::START_CEREMONY_STEP2})
        bus->GameplayStateChanged(from, GameplayState::ACTION);
    EXPECT_EQ(Played(SE::No_10_Revival), 1);

    // Winning is heard only with the main boss summoned and COMPLETION together, while FAIL gives
    // the defeat sound with or without the boss.
    struct Case {
        const char* name;
        bool bossSummoned;
        GameLogic::RoomEndCondition end;
        SE expected; // NONE: silence
    } cases[] = {
        {"boss floor won", true, GameLogic::RoomEndCondition::COMPLETION, SE::No_7_Win},
        {"boss floor lost", true, GameLogic::RoomEndCondition::FAIL, SE::No_8_Defeat},
        {"floor lost", false, GameLogic::RoomEndCondition::FAIL, SE::No_8_Defeat},
        {"floor cleared by kills", false, GameLogic::RoomEndCondition::COMPLETION, SE::NONE},
    };
    for (const auto& c : cases) {
        // Silences the previous case so that Sounding() below counts this case alone. Play counts
        // carry over, hence the differences from win and defeat.
        sound->Se()->StopAllSe();
        const int win = Played(SE::No_7_Win), defeat = Played(SE::No_8_Defeat);
        room->SetMainBossSummoned(c.bossSummoned);
        room->SetEndCondition(c.end);
        bus->GameplayStateChanged(GameplayState::ACTION, GameplayState::ROOM_COMPLETION);
        EXPECT_EQ(Played(SE::No_7_Win) - win, c.expected == SE::No_7_Win ? 1 : 0) << c.name;
        EXPECT_EQ(Played(SE::No_8_Defeat) - defeat, c.expected == SE::No_8_Defeat ? 1 : 0) << c.name;
        // Also catches an effect outside the win and defeat pair: NONE allows nothing to sound,
        // the other cases exactly one.
        EXPECT_EQ(Sounding(), c.expected == SE::NONE ? 0 : 1) << c.name;
    }
}

TEST_F(SoundEventBindersTest, LeavingTheBattleSceneChangesTheVoiceCast) {
    StandInScene battle(App::Scene::Battle), home(App::Scene::Home), title(App::Scene::Title);
    ASSERT_EQ(sound->Voice()->GetVoiceActorGroupId(), 2);
    // The first argument is the scene being left, null if there was none, and the second the scene
    // loaded. None of these three calls leaves Battle, so the group stays 2; the two departures
    // below take it from 2 to 1 and back to 2.
    appBus->AfterLoadScene(&home, &battle);
    appBus->AfterLoadScene(&title, &home);
    appBus->AfterLoadScene(nullptr, &title);
    EXPECT_EQ(sound->Voice()->GetVoiceActorGroupId(), 2);
    appBus->AfterLoadScene(&battle, &home);
    EXPECT_EQ(sound->Voice()->GetVoiceActorGroupId(), 1);
    appBus->AfterLoadScene(&battle, &title);
    EXPECT_EQ(sound->Voice()->GetVoiceActorGroupId(), 2);
}

TEST_F(SoundEventBindersTest, OnlyTheHeroSpeaksAttacksWaitSkillsCutIn) {
    // Ties the skill condition of actor 3 to voice 1011, which the last expectation sees as clip
    // voice_01_01_01.
    auto skill = std::make_shared<GameLogic::VoiceCondition::Data>();
    skill->Id = 900;
    skill->VoiceActorId = 3;
    skill->Condition = static_cast<int32_t>(Condition::Skill);
    skill->Weight = 1;
    skill->VoiceId = 1011;
    master->GetTable<GameLogic::VoiceCondition>()->GetList().push_back(skill);

    // The hero is the target here, yet only the acting character counts, so nothing is spoken.
    bus->CharacterMeleeAttackStarted(enemy.get(), hero.get());
    bus->CharacterSkillActivated(enemy.get(), GameLogic::SkillType{}, 0, nullptr);
    EXPECT_EQ(Spoken(), 0);

    bus->CharacterMeleeAttackStarted(hero.get(), enemy.get());
    EXPECT_EQ(Spoken(), 1);
    EXPECT_EQ(sound->Voice()->VoiceAudioSource()->clip()->name(), "voice_03_06_01");
    bus->CharacterMeleeAttackStarted(hero.get(), enemy.get());
    EXPECT_EQ(Spoken(), 1); // still speaking
    // Unlike a second attack, a skill does not wait for the line in progress: the same source
    // starts again with the new clip.
    bus->CharacterSkillActivated(hero.get(), GameLogic::SkillType{}, 0, nullptr);
    EXPECT_EQ(Spoken(), 2);
    EXPECT_EQ(sound->Voice()->VoiceAudioSource()->clip()->name(), "voice_01_01_01");
}

TEST_F(SoundEventBindersTest, AfterReleaseNothingFiresAndBindingTwiceBindsOnce) {
    // The constructor has bound already; a second set of handlers would make the single Equipped
    // event below play twice.
    sounds.Binding();
    bus->Equipped(hero.get(), nullptr, nullptr);
    EXPECT_EQ(Played(SE::No_19_Equip), 1);

    sounds.Release();
    voices.Release();
    // Stops the equip sound from above, so that Sounding() at the end can be 0.
    sound->Se()->StopAllSe();
    StandInScene battle(App::Scene::Battle), home(App::Scene::Home);
    bus->Equipped(hero.get(), nullptr, nullptr);
    bus->EquippedFromMyset(nullptr, nullptr);
    bus->CharacterHpGained(hero.get(), 5, false);
    bus->CharacterLeveledUpCharacter(hero.get());
    bus->GameplayStateChanged(GameplayState::REVIVAL, GameplayState::ACTION);
    bus->CharacterMeleeAttackStarted(hero.get(), enemy.get());
    // With the voice binder still bound, leaving Battle would have moved the group from 2 to 1.
    appBus->AfterLoadScene(&battle, &home);
    EXPECT_EQ(Played(SE::No_19_Equip), 1);
    EXPECT_EQ(Sounding(), 0);
    EXPECT_EQ(Spoken(), 0);
    EXPECT_EQ(sound->Voice()->GetVoiceActorGroupId(), 2);
}
