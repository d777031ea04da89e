/*
 * Raises the logic's events on a ViewWorld and checks what the room view does with its character
 * views: which pool they come from, their scale, whether they follow the body, and when they are
 * hidden or given up. A view is looked up by its character, from the spawn event until the
 * pre-destroy event. Per-floor pools appear with a floor's start and go with its end, while the
 * hero's view carries over. Frames are stepped where a result needs time, such as the spawn entry,
 * the following of a body or the warming of the pools.
 */
#include <gtest/gtest.h>

#include "dungeon_view/ViewWorld.h"
#include "dungeon_view/views/DungeonBoostView.h"
#include "support/LogCapture.h"

namespace {

using namespace view_test;

TEST(RoomView, BossesComeInAt175ScaleOthersAt1AndTheHeroAtItsFullSizeAtOnce) {
    ViewWorld world;
    world.StartFloor();
    auto hero = world.SpawnView({0, 0, 0}, kHeroKey, true);
    auto enemy = world.SpawnView({3, 0, 0}, kEnemyKey);
    auto boss = world.SpawnView({-3, 0, 0}, kBossKey, false, true);
    PlayerView::CharacterView* heroView = world.ViewOf(hero.get());
    PlayerView::CharacterView* enemyView = world.ViewOf(enemy.get());
    PlayerView::CharacterView* bossView = world.ViewOf(boss.get());
    ASSERT_TRUE(heroView && enemyView && bossView);
    EXPECT_EQ(heroView->Transform()->localScale().x, 1.0f);
    // Both enemies start at the same 0.5, not at half of their own final scale: the boss grows
    // from 0.5 to 1.75, not from 0.875.
    EXPECT_EQ(enemyView->Transform()->localScale().x, 0.5f);
    EXPECT_EQ(bossView->Transform()->localScale().x, 0.5f);
    world.Frames(20); // the spawn entry takes 0.5 s
    EXPECT_NEAR(enemyView->Transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(bossView->Transform()->localScale().x, 1.75f, 1e-4f);
    EXPECT_EQ(heroView->GetKey(), kHeroKey);
    EXPECT_EQ(bossView->gameObject()->name(), std::string("Character_") + kBossKey + "_" + boss->Id());
    // The views follow their bodies; a killed enemy's stays where it died, hidden.
    enemy->PhysicsBody()->Transform()->SetPosition({5, 0, 1});
    world.Frames(1);
    EXPECT_EQ(enemyView->Transform()->position().x, 5);
    enemy->SetIsDead(true);
    world.bus->CharacterKilled_Direct(enemy.get(), hero.get());
    // Moves the body after the kill: a view that still followed would be at 9 after the next frame
    // instead of 5.
    enemy->PhysicsBody()->Transform()->SetPosition({9, 0, 9});
    world.Frames(1);
    EXPECT_EQ(enemyView->Transform()->position().x, 5);
    EXPECT_FALSE(enemyView->Visible());
    // Death hides the view but keeps it tied to its character, so a later event can still find it;
    // the pre-destroy event below is what ends the tie.
    EXPECT_EQ(world.ViewOf(enemy.get()), enemyView);
    // A killed hero's view stays shown.
    world.bus->CharacterKilled_Direct(hero.get(), enemy.get());
    EXPECT_TRUE(heroView->Visible());
    world.bus->CharacterPreDestroyed(enemy.get());
    EXPECT_EQ(world.ViewOf(enemy.get()), nullptr);
    // The old pointer can still be read because the view is switched off here, not destroyed.
    EXPECT_FALSE(enemyView->gameObject()->activeSelf());
}

TEST(RoomView, AFloorStartMakesTheFloorsPoolsInOneGoAndWarmsEveryEnemyOfItsGroups) {
    ViewWorld world;
    world.StartFloor();
    auto* pool = world.roomView()->DynamicCharacterViewPool().get();
    ASSERT_NE(pool, nullptr);
    // The counts are the ones the ViewWorld constructor puts in the per-floor table, 15 goblins
    // and 2 chiefs, so a change there has to be made here too.
    EXPECT_EQ(pool->CountAll(kEnemyKey), 15);
    EXPECT_EQ(pool->CountAll(kBossKey), 2);
    auto* boxes = world.roomView()->DynamicDungeonBoostViewPool().get();
    ASSERT_NE(boxes, nullptr);
    for (int type = 1; type <= 4; ++type) EXPECT_EQ(boxes->CountAll(static_cast<GameLogic::DungeonBoostType>(type)), 8);
    // Warming is spread over frames: it is unfinished right after the start events and has to be
    // done within the 60 frames below.
    EXPECT_FALSE(world.roomView()->GameplayPrewarmingCompleted());
    world.Frames(60);
    EXPECT_TRUE(world.roomView()->GameplayPrewarmingCompleted());
    // A non-seamless floor end takes the floor's pools away; the hero's persistent view stays.
    auto hero = world.SpawnView({0, 0, 0}, kHeroKey, true);
    // The raw pool pointers taken above must not be used past this event, which drops the pools
    // they point to.
    world.bus->GameplayEnded(world.dungeon.get());
    EXPECT_EQ(world.roomView()->DynamicCharacterViewPool(), nullptr);
    EXPECT_NE(world.ViewOf(hero.get()), nullptr);
    // The next floor shows the views still in use again before it loads.
    world.ViewOf(hero.get())->setVisibility(false);
    world.bus->GameplayLoadingStarted(world.dungeon.get());
    EXPECT_TRUE(world.ViewOf(hero.get())->Visible());
}

TEST(RoomView, AKeyInNeitherTableIsWarnedAboutAndTheHerosViewStillComesFromThePersistentPool) {
    ViewWorld world;
    world.StartFloor();
    LogCapture log;
    // The table is static, but each ViewWorld fills it anew when it is built, so emptying it does
    // not reach the next test.
    App::ConfigObjectPools::PERSISTENT_CHARACTER_TEMPLATES.clear();
    auto hero = world.SpawnView({0, 0, 0}, "Unit/model_fennit", true);
    ASSERT_NE(world.ViewOf(hero.get()), nullptr);
    EXPECT_TRUE(world.roomView()->isPersistentCharacterTemplate("Unit/model_fennit"));
    EXPECT_TRUE(log.Contains("Unit/model_fennit"));
    // The floor's end does not take it away.
    world.bus->GameplayEnded(world.dungeon.get());
    world.Frames(1);
    ASSERT_NE(world.ViewOf(hero.get()), nullptr);
    EXPECT_FALSE(world.ViewOf(hero.get())->IsDestroyed());
}

TEST(RoomView, EventsNamingACharacterWithoutAViewAreLoggedAndSkipped) {
    ViewWorld world;
    world.StartFloor();
    // Spawn is used here instead of SpawnView, which raises the spawn event that gives a character
    // its view.
    auto stranger = world.Spawn({0, 0, 0});
    LogCapture log;
    world.bus->CharacterKilled_Direct(stranger.get(), nullptr);
    world.bus->CharacterRevived(stranger.get());
    world.bus->CharacterPreDestroyed(stranger.get());
    world.bus->DungeonBoostActivated(nullptr, GameLogic::SkillType::NONE);
    world.bus->DungeonBoostPreDestroy(nullptr);
    int lines = 0;
    for (const auto& line : log.Lines()) lines += line.text.find("without a view") != std::string::npos;
    // One line for each call above: three name the stranger and two pass a null boost.
    EXPECT_EQ(lines, 5);
}

} // namespace

namespace {

using namespace view_test;

TEST(RoomView, AtAFloorStartTheHerosViewTurnsTowardTheCameraWhileItsBodyKeepsItsFacing) {
    ViewWorld world;
    // The hero comes before the floor start, because the turn is made at that moment and needs a
    // view to act on.
    auto hero = world.SpawnView({0, 0, 0}, kHeroKey, true);
    const engine::Vector3 facing = hero->Facing();
    // The turn reads where the camera is when the floor starts, before the ceremony places it.
    const engine::Vector3 cameraAtStart = world.camera()->Transform()->position();
    world.StartFloor();
    world.Frames(1);
    PlayerView::CharacterView* view = world.ViewOf(hero.get());
    ASSERT_TRUE(view->PresentingFacing());
    EXPECT_EQ(hero->Facing().x, facing.x);
    EXPECT_EQ(hero->Facing().z, facing.z);
    engine::Vector3 toCamera = cameraAtStart - hero->BodyPosition();
    // The angle is measured on the ground plane; the camera's height would otherwise add a tilt
    // that a turning hero cannot match.
    toCamera.y = 0;
    const float angle = engine::Vector3::Angle(view->Transform()->forward(), toCamera.Normalized());
    // The view need not face the camera exactly: up to 30 degrees off is accepted, plus a
    // hundredth for rounding.
    EXPECT_LE(angle, 30.0f + 1e-2f);
    // The body's first turn of its own ends it.
    hero->PhysicsBody()->Transform()->SetRotation(engine::Quaternion::AngleAxis(120, engine::Vector3::Up()));
    world.Frames(1);
    EXPECT_FALSE(view->PresentingFacing());
    EXPECT_NEAR(engine::Quaternion::Angle(view->Transform()->rotation(), hero->PhysicsBody()->Transform()->rotation()),
                0, 1e-2f);
}

} // namespace
