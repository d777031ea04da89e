/*
 * Checks the character views: how equipment is built onto the hero's model, how flash materials
 * come and go, and which animation states and sounds the logic's events lead to. The tests change
 * the logic's data first and then send the matching bus event, as the views react to events and
 * read the data from the character. Results are read from the scene tree, the materials and the
 * animator's state machine. Changes that the view makes per frame, and the removal of old parts,
 * need a step of the engine before they can be checked.
 */
#include <gtest/gtest.h>

#include "app/config/ConfigGameplay.h"
#include "dungeon_view/ViewWorld.h"
#include "dungeon_view/views/AbstractCharacterAnimator.h"
#include "dungeon_view/views/AbstractCharacterAudio.h"
#include "dungeon_view/views/TobbleCharacterAudio.h"
#include "dungeon_view/views/CharacterBuilder.h"
#include "dungeon_view/views/CharacterFlashMaterial.h"
#include "dungeon_view/views/CharacterHandAnimator.h"
#include "ui/accessories/Accessory.h"
#include "dungeon_view/views/TobbleCharacterAnimator.h"
#include "dungeon_view/ViewSounds.h"
#include "foundation/scene/ExtensionMethodUtil.h"
#include "gamedata/EquipmentSlot.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "support/LogCapture.h"

namespace {

using namespace view_test;
using GameLogic::EquipmentSlot;

std::shared_ptr<GameLogic::IUserEquipment> Weapon(int id) {
    return std::make_shared<GameLogic::UserWeaponDefs::Data>(id, 1, 1);
}
std::shared_ptr<GameLogic::IUserEquipment> Armor(int id) {
    return std::make_shared<GameLogic::UserArmorDefs::Data>(id, 1, 1);
}

// The hero in its equipment, spawned as the logic spawns a player character.
struct HeroWorld : ViewWorld {
    // The equipment is put on before the spawn events, because the view builds the model from it
    // when it handles them. The view can be looked up only after that, and is null if none was
    // made.
    HeroWorld() {
        StartFloor();
        hero = Spawn({0, 0, 0}, true);
        hero.parameter->resourceKey = kHeroKey;
        hero->SetResourceKey(kHeroKey);
        Wear(EquipmentSlot::Weapon, Weapon(1001));
        Wear(EquipmentSlot::Body, Armor(2201));
        Wear(EquipmentSlot::Head, Armor(2001));
        bus->CharacterSpawned(hero.get());
        bus->PlayerCharacterSpawned(hero.get());
        view = ViewOf(hero.get());
    }
    // Changes the logic's data without an event, so the model stays as it is. The second map also
    // keeps the items alive, since the bus receives raw pointers.
    void Wear(EquipmentSlot slot, std::shared_ptr<GameLogic::IUserEquipment> e) {
        hero.parameter->equipment[slot] = e;
        worn[slot] = e;
    }
    // Changes a slot and tells the view. The new item is stored before the event, so the view
    // finds it on the character.
    void Equip(EquipmentSlot slot, std::shared_ptr<GameLogic::IUserEquipment> e) {
        // Holds its own reference, because Wear overwrites both maps and the previous item must
        // still exist while the event is handled. For a slot that was empty this is null, and the
        // event then carries a null pointer.
        auto old = worn[slot];
        Wear(slot, e);
        bus->Equipped(hero.get(), e.get(), old.get());
        Frames(1); // destroyed parts go at the end of the frame
    }
    // Gives the template from which the named object was built, or an empty string if it has no
    // accessory. Comparing templates shows which parts an equip replaced.
    std::string Part(std::string_view objectName) const {
        PlayerView::CharacterBuilder builder(view->Transform());
        auto* accessory = builder.getAccessory(objectName);
        return accessory ? accessory->TemplateName : std::string();
    }
    // Counts the objects with this name below the view, at any depth and without the view's own
    // object. A count of 1 after a rebuild shows that the old part is gone and was not left beside
    // the new one.
    int Count(std::string_view name) const {
        int n = 0;
        // A std::function, because the lambda calls itself by name.
        std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
            for (engine::Transform* c : t->children()) {
                n += c->gameObject()->name() == name;
                walk(c);
            }
        };
        walk(view->Transform());
        return n;
    }
    Spawned hero;
    PlayerView::CharacterView* view = nullptr;
    std::map<EquipmentSlot, std::shared_ptr<GameLogic::IUserEquipment>> worn;
};

TEST(CharacterModel, TheHeroWearsItsEquipmentAndEachEquipRebuildsOnlyThatPart) {
    HeroWorld world;
    ASSERT_NE(world.view, nullptr);
    EXPECT_EQ(world.Part("Root"), "Armor/model_armor_2201_brown");
    EXPECT_EQ(world.Part("head_05"), "Armor/model_armor_2001_brown");
    EXPECT_EQ(world.Part("WeaponRoot"), "Weapon/model_weapon_1001");
    // The sword's blade sits on the skeleton's right weapon bone.
    engine::Transform* right = ExtensionMethodUtil::FindTransform(world.view->Transform(), "R_weapon_15");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->childCount(), 1);
    // A new weapon: only the weapon changes, and the great sword's base goes on the right bone.
    world.Equip(EquipmentSlot::Weapon, Weapon(5001));
    EXPECT_EQ(world.Part("WeaponRoot"), "Weapon/model_weapon_5001");
    EXPECT_EQ(world.Part("head_05"), "Armor/model_armor_2001_brown");
    // Looked up again after the rebuild instead of relying on the earlier pointer.
    right = ExtensionMethodUtil::FindTransform(world.view->Transform(), "R_weapon_15");
    ASSERT_EQ(right->childCount(), 1);
    EXPECT_EQ(right->GetChild(0)->gameObject()->name(), "w_base");
    auto* animator = dynamic_cast<PlayerView::TobbleCharacterAnimator*>(world.view->Animator());
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->WeaponType(), GameLogic::WeaponDefs::Type::GreatSword);
    // A ring or necklace is not seen: nothing is rebuilt.
    auto* weaponBefore = world.view->WeaponAccessory();
    world.Equip(EquipmentSlot::Neck, Armor(2101));
    // The same pointer as before means that the weapon was left alone, not rebuilt from the same
    // template.
    EXPECT_EQ(world.view->WeaponAccessory(), weaponBefore);
    // New body armour keeps the "Root" object and rebuilds helmet and weapon on its skeleton.
    world.Equip(EquipmentSlot::Body, Armor(2202));
    EXPECT_EQ(world.Part("Root"), "Armor/model_armor_2202_grey");
    EXPECT_EQ(world.Part("head_05"), "Armor/model_armor_2001_brown");
    EXPECT_EQ(world.Part("WeaponRoot"), "Weapon/model_weapon_5001");
    EXPECT_EQ(world.Count("Root"), 1);
    EXPECT_EQ(world.Count("head_05"), 1);
    EXPECT_EQ(world.Count("neck_04"), 1);
    // Back to the first armour: the rebuilt object recorded the second, so this is a change.
    world.Equip(EquipmentSlot::Body, Armor(2201));
    EXPECT_EQ(world.Part("Root"), "Armor/model_armor_2201_brown");
}

TEST(CharacterModel, KnucklesHideTheHandsAndSwordsShowTheFirstHandOnly) {
    HeroWorld world;
    auto* animator = dynamic_cast<PlayerView::TobbleCharacterAnimator*>(world.view->Animator());
    ASSERT_NE(animator, nullptr);
    // A hand counts as shown when its object exists and its own active flag is set; the state of
    // its parents plays no part.
    auto shown = [&](const char* hand) {
        engine::Transform* t = ExtensionMethodUtil::FindTransform(world.view->Transform(), hand);
        return t && t->gameObject()->activeSelf();
    };
    EXPECT_TRUE(shown("b_hand_01"));
    EXPECT_FALSE(shown("b_hand_02"));
    world.Equip(EquipmentSlot::Weapon, Weapon(3001));
    EXPECT_EQ(animator->WeaponType(), GameLogic::WeaponDefs::Type::Knuckles);
    EXPECT_FALSE(shown("b_hand_01"));
    EXPECT_FALSE(shown("b_hand_02"));
    EXPECT_FALSE(shown("b_hand_03"));
    // The knuckle layer alone carries weight.
    engine::Animator* machine = animator->StateMachine();
    ASSERT_NE(machine, nullptr);
    // Weights are compared over all layers, so a layer left over from the sword would be noticed
    // as well as a missing knuckle layer.
    for (int i = 0; i < machine->layerCount(); ++i) EXPECT_EQ(machine->GetLayerWeight(i), i == 3 ? 1.0f : 0.0f) << i;
}

TEST(CharacterModel, AFlashDuringARebuildKeepsTheModelsMaterials) {
    HeroWorld world;
    PlayerView::CharacterFlashMaterial* flash = world.view->FlashMaterial();
    ASSERT_NE(flash, nullptr);
    // Stunned: the flash is on.
    world.hero->SetStatusAilmentType(GameLogic::StatusAilmentType::Stun);
    world.Frames(1);
    ASSERT_TRUE(flash->FlashMaterialsEnabled());
    // The equipment changes while the flash is on.
    world.Equip(EquipmentSlot::Head, Armor(2002));
    world.Equip(EquipmentSlot::Weapon, Weapon(1005));
    world.hero->SetStatusAilmentType(GameLogic::StatusAilmentType::UNSPECIFIED);
    world.Frames(1);
    ASSERT_FALSE(flash->FlashMaterialsEnabled());
    // Every renderer of the model has its own materials back, none a flash copy.
    int renderers = 0;
    // The argument true includes inactive objects, so hidden parts such as the unused hands are
    // checked too.
    for (engine::Renderer* r : world.view->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        if (r->gameObject()->name() == "Shadow") continue;
        ++renderers;
        ASSERT_FALSE(r->sharedMaterials().empty()) << r->gameObject()->name();
        for (const auto& m : r->sharedMaterials())
            EXPECT_EQ(m->name().find("-INSTANCE"), std::string::npos) << r->gameObject()->name();
    }
    // Guards against a loop that found next to nothing and therefore passed.
    EXPECT_GT(renderers, 3);
}

// A flash needs real damage to an enemy without an ailment: a hit for 0, a hit on the hero and a
// hit on a slowed enemy all start none.
TEST(CharacterModel, DamageFlashesEnemiesRedUnlessAilingAndStunOutranksSlow) {
    HeroWorld world;
    auto enemy = world.SpawnView({2, 0, 0}, kEnemyKey);
    PlayerView::CharacterView* view = world.ViewOf(enemy.get());
    ASSERT_NE(view, nullptr);
    world.bus->CharacterDealtDamage(world.hero.get(), enemy.get(), {}, 0);
    EXPECT_FALSE(view->DamageFlashRunning());
    world.bus->CharacterDealtDamage(enemy.get(), world.hero.get(), {}, 5); // the hero never flashes
    EXPECT_FALSE(world.view->DamageFlashRunning());
    world.bus->CharacterDealtDamage(world.hero.get(), enemy.get(), {}, 5);
    EXPECT_TRUE(view->DamageFlashRunning());
    world.Frames(1);
    EXPECT_TRUE(view->FlashMaterial()->FlashMaterialsEnabled());
    // With the frame before, this makes 7 frames or 0.28 s, past the end of the flash.
    world.Frames(6); // 0.15 s in all
    EXPECT_FALSE(view->DamageFlashRunning());
    // One more frame, since the material is switched off in a later update than the one that ends
    // the flash.
    world.Frames(1);
    EXPECT_FALSE(view->FlashMaterial()->FlashMaterialsEnabled());
    enemy->SetStatusAilmentType(GameLogic::StatusAilmentType::Slow);
    world.bus->CharacterDealtDamage(world.hero.get(), enemy.get(), {}, 5);
    EXPECT_FALSE(view->DamageFlashRunning());
    world.Frames(1);
    // With no damage flash running, the ailment alone sets the colour. The green channel is enough
    // to compare.
    EXPECT_EQ(view->FlashMaterial()->FlashMaterialColor().g, App::ConfigGameplay::SLOW_MATERIAL_COLOR.g);
    enemy->SetStatusAilmentType(GameLogic::StatusAilmentType::Stun);
    world.Frames(1);
    EXPECT_EQ(view->FlashMaterial()->FlashMaterialColor().g, App::ConfigGameplay::STUN_MATERIAL_COLOR.g);
}

TEST(CharacterAnimators, MeleeAttacksAlternateTheTwoClipsAtTheAttacksSpeedAndTheirSounds) {
    HeroWorld world;
    auto enemy = world.SpawnView({1, 0, 0}, kEnemyKey);
    auto* animator = dynamic_cast<PlayerView::TobbleCharacterAnimator*>(world.view->Animator());
    ASSERT_NE(animator, nullptr);
    std::vector<std::string> sounds;
    // The listener is static and refers to the local list, so it is taken off again below, before
    // the list goes out of scope.
    PlayerView::ViewSounds::SetListener([&](const std::string& s) { sounds.push_back(s); });
    for (int i = 0; i < 3; ++i) {
        world.bus->CharacterMeleeAttackStarted(world.hero.get(), enemy.get());
        // The start event chooses the clip and the contact event plays the sound that belongs to
        // it, so three attacks give the clips 1, 2, 1 and the sounds in the same order.
        EXPECT_EQ(animator->CurrentStateName(), i % 2 == 0 ? "Attack_1" : "Attack_2");
        world.bus->CharacterMeleeAttackContact(world.hero.get(), {});
    }
    PlayerView::ViewSounds::SetListener(nullptr);
    using SE = AppPlayerView::ISoundResource::SE;
    const auto id = [](SE se) { return "#" + std::to_string(static_cast<int>(se)); };
    EXPECT_EQ(sounds, (std::vector<std::string>{id(SE::No_34_Slash_1), id(SE::No_35_Slash_2), id(SE::No_34_Slash_1)}));
    // The attack lasts as long as the logic's: clip length over attack duration.
    const PlayerView::AnimationParameter* clip = animator->GetAnimationParameter("Attack_1");
    ASSERT_NE(clip, nullptr);
    world.bus->CharacterMeleeAttackStarted(world.hero.get(), enemy.get());
    const float duration = world.hero->GetAttackDuration();
    ASSERT_GT(duration, 0);
    // The state machine's speed stretches the clip to the attack: a clip of 1 s for an attack of
    // 0.5 s, for example, plays at speed 2.
    EXPECT_NEAR(animator->StateMachine()->speed(), clip->Duration() / duration, 1e-4f);
    // A slow beginning during the attack re-enters it at half of speed 1.
    world.hero->SetStatusAilmentType(GameLogic::StatusAilmentType::Slow);
    world.bus->CharacterStatusAilmentChanged(world.hero.get(), GameLogic::StatusAilmentType::Slow);
    EXPECT_NEAR(animator->StateMachine()->speed(), 0.5f, 1e-4f);
}

TEST(CharacterAnimators, IdleFollowsOnlyAfterAFifthOfASecondOfStandingAndAMissingStateIsReportedOnce) {
    ViewWorld world;
    world.StartFloor();
    auto enemy = world.SpawnView({0, 0, 0}, kEnemyKey);
    PlayerView::AbstractCharacterAnimator* animator = world.ViewOf(enemy.get())->Animator();
    ASSERT_NE(animator, nullptr);
    // The target and the velocity are set together, so that the enemy both has somewhere to go and
    // is moving; both are taken back below to make it stand.
    enemy->SetManualTargetPos({5, 0, 0});
    enemy->SetVelocity({1, 0, 0});
    world.Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    enemy->SetManualTargetPos({0, 0, 0});
    enemy->SetVelocity({0, 0, 0});
    // Four frames are 0.16 s, still under the fifth of a second; the two after them make 0.24 s
    // and bring Idle. The delay keeps a brief halt from interrupting the run.
    world.Frames(4);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    world.Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // A state the template lacks: said once, the state machine left as it is.
    LogCapture log;
    const float speed = animator->StateMachine()->speed();
    animator->ChangeState("Skill_Missing", 1, true, 0.1f);
    animator->ChangeState("Skill_Missing", 1, true, 0.1f);
    int reports = 0;
    // Each line adds 1 if it names the state and 0 if not.
    for (const auto& line : log.Lines()) reports += line.text.find("Skill_Missing") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(animator->StateMachine()->speed(), speed);
}

} // namespace
