/*
 * Plays particle effects on a started floor and steps the engine by hand to see when each one
 * stops and where it goes. The checks read the effect object's active flag, the system's lists of
 * playing and following effects, and the free counts of two pools: one that goes with the floor
 * and one that outlasts it. Kills and the floor's end arrive as bus events, and most of their
 * results are read straight after the call, with no frame between.
 */
#include <gtest/gtest.h>

#include "dungeon_view/ViewSounds.h"
#include "dungeon_view/ViewWorld.h"
#include "dungeon_view/effects/PoolableParticleEffectSystem.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "support/LogCapture.h"

namespace {

using namespace view_test;
using PlayerView::ParticleEffectType;

TEST(ParticleEffects, AnEffectGoesBackToItsPoolOnceNothingOfItIsAlive) {
    ViewWorld world;
    world.StartFloor();
    PlayerView::ParticleEffectSystem* effects = world.effects();
    ASSERT_NE(effects, nullptr);
    auto* hit = effects->playParticleStatic({1, 0, 2}, {}, ParticleEffectType::player_attack_hit);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->gameObject()->activeSelf());
    EXPECT_EQ(hit->Tm()->position().z, 2);
    auto* pool = effects->DynamicPool().get();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->CountAll(ParticleEffectType::player_attack_hit), 8); // a batch at the type's first use
    // Eight made less the one playing leaves seven; the loop below waits for this count to change.
    EXPECT_EQ(pool->CountFree(ParticleEffectType::player_attack_hit), 7);
    // Emits 0.15 s, its particles live 0.35 s more: back in the pool by 0.5 s and not before.
    int frames = 0;
    // The cap of 100 frames turns an effect that never comes back into a failed upper bound
    // instead of an endless loop.
    while (pool->CountFree(ParticleEffectType::player_attack_hit) == 7 && frames < 100) {
        world.engine.Step(sim_test::kStep);
        ++frames;
    }
    EXPECT_GE(frames * sim_test::kStep, 0.45);
    EXPECT_LE(frames * sim_test::kStep, 0.6);
    EXPECT_TRUE(effects->PlayingEffects().empty());
}

TEST(ParticleEffects, ATimedStopHoldsWhileTimeStandsStillAndAFollowingEffectStopsWithItsCharacter) {
    ViewWorld world;
    world.StartFloor();
    PlayerView::ParticleEffectSystem* effects = world.effects();
    EXPECT_EQ(effects->playParticleStatic({}, {}, ParticleEffectType::NONE), nullptr);
    // A build-up of 0.8 s stops itself after 0.8 s of game time; a time scale of 0 holds it.
    auto* charge = effects->playParticleStatic({}, {}, ParticleEffectType::beam_charge, 0.8f);
    world.Frames(10);
    // The 50 frames at scale 0 must not count: 10 before and 9 after make 19 running frames, still
    // short of 0.8 s, and two more make 21 and pass it.
    engine::Time::SetTimeScale(0);
    world.Frames(50);
    EXPECT_TRUE(charge->gameObject()->activeSelf());
    engine::Time::SetTimeScale(1);
    world.Frames(9);
    EXPECT_TRUE(charge->gameObject()->activeSelf());
    world.Frames(2);
    EXPECT_FALSE(charge->gameObject()->activeSelf()); // stopped: hidden at once

    // The whirlwind follows its enemy and stops with its death, as does nothing of the hero's.
    auto hero = world.SpawnView({0, 0, 0}, kHeroKey, true);
    auto enemy = world.SpawnView({2, 0, 0}, kEnemyKey);
    auto* whirl =
        effects->playParticleEffectFollow(enemy->PhysicsBody()->Transform(), ParticleEffectType::skill_whirlwind);
    ASSERT_NE(whirl, nullptr);
    enemy->PhysicsBody()->Transform()->SetPosition({4, 0, 1});
    world.Frames(1);
    EXPECT_EQ(whirl->Tm()->position().x, 4);
    auto* deaths = PlayerView::Binder::PersistentParticleEffectPool().get();
    ASSERT_NE(deaths, nullptr);
    // Taken before either kill, so the checks compare a difference and do not depend on how many
    // the pool was filled with.
    const int freeDeaths = deaths->CountFree(ParticleEffectType::goblin_death);
    world.bus->CharacterKilled_Direct(hero.get(), enemy.get());
    EXPECT_EQ(deaths->CountFree(ParticleEffectType::goblin_death), freeDeaths); // the hero's death plays none
    world.bus->CharacterKilled_Direct(enemy.get(), hero.get());
    EXPECT_EQ(deaths->CountFree(ParticleEffectType::goblin_death), freeDeaths - 1);
    // No frame has run since the kill, so the stop has to happen inside the event itself.
    EXPECT_FALSE(whirl->gameObject()->activeSelf());
    EXPECT_TRUE(effects->FollowingEffects().empty());
}

TEST(ParticleEffects, AFloorEndReturnsThePlayingFloorEffectsWhileThePersistentOnesPlayOn) {
    ViewWorld world;
    world.StartFloor();
    PlayerView::ParticleEffectSystem* effects = world.effects();
    // The two types come from different pools: the smoke from the floor's, the teleport from the
    // persistent one, which the floor's end leaves alone.
    auto* smoke = effects->playParticleStatic({}, {}, ParticleEffectType::beam_hit_smoke);
    auto* teleport = effects->playParticleStatic({}, {}, ParticleEffectType::teleport);
    ASSERT_TRUE(smoke && teleport);
    world.bus->GameplayEnded(world.dungeon.get());
    EXPECT_EQ(effects->DynamicPool(), nullptr);
    ASSERT_EQ(effects->PlayingEffects().size(), 1u);
    EXPECT_EQ(effects->PlayingEffects().front().get(), teleport);
    EXPECT_TRUE(teleport->gameObject()->activeSelf());
}

TEST(ParticleEffects, AnEffectWithoutItsTemplateIsReportedOnceAndReturnedInTheNextFrame) {
    ViewWorld world;
    world.StartFloor();
    // The template goes missing (art not shipped): the provider makes an empty object.
    engine::Templates::Register("Templates/ParticleEffects/omnislash_hit", [](engine::Transform* parent) {
        return engine::GameObject::Create("omnislash_hit", parent);
    });
    LogCapture log;
    PlayerView::ParticleEffectSystem* effects = world.effects();
    auto* first = effects->playParticleStatic({}, {}, ParticleEffectType::omnislash_hit);
    // The second play of the same type is there to show that the report is not repeated.
    auto* second = effects->playParticleStatic({}, {}, ParticleEffectType::omnislash_hit);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->ParticleSystem(), nullptr);
    int reports = 0;
    for (const auto& line : log.Lines()) reports += line.text.find("without a particle system") != std::string::npos;
    EXPECT_EQ(reports, 1);
    world.Frames(1);
    EXPECT_TRUE(effects->PlayingEffects().empty());
    // The registration above is static and not tied to this world, so the real template is put
    // back for the tests that follow.
    PlayerView::ViewTemplates::RegisterAll();
}

TEST(ParticleEffects, AnEffectPlaysTheSoundsItsTemplateLists) {
    ViewWorld world;
    world.StartFloor();
    std::vector<std::string> played;
    PlayerView::ViewSounds::SetListener([&](const std::string& name) { played.push_back(name); });
    world.effects()->playParticleStatic({}, {}, ParticleEffectType::teleport);
    world.Frames(1);
    // The listener holds a reference to the local list, so it is removed before the ASSERT below,
    // which could leave the test early.
    PlayerView::ViewSounds::SetListener(nullptr);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played.front(), "33_step");
}

} // namespace
