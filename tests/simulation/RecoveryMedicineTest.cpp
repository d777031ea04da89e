/*
 * Drives the recovery medicine and its automatic use in a small simulated room and checks hit
 * points, stock, stored settings and published events. Each scenario builds its own MedicineWorld
 * and sets the hero's state, then either asks for a drink directly or steps the engine and lets
 * the automatic check ask. Take() hands over the events noted since its last call, so its place in
 * a test decides what the next comparison sees. The expected numbers rest on a maximum of 100 hit
 * points and a step of 0.04 seconds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/storage/EncryptedPreferences.h"
#include "gamedata/user/items/UserItem.h"
#include "platform/PreferenceStore.h"
#include "simulation/LifeSystemsWorld.h"

using namespace GameLogic;
using sim_test::kStep;

namespace {

// Common starting state: a hero, a monster 3 units away that serves as the source of a blow, three
// medicines, and the ACTION state, without which the cooldown would stand still.
struct MedicineWorld : sim_test::LifeSystemsWorld {
    MedicineWorld() {
        BuildAuthoredRoom();
        hero = Spawn({0, 0, 5}, true);
        monster = Spawn({3, 0, 5});
        SetMedicines(3);
        dungeon->SetCurrentGameplayState(GameplayState::ACTION);
    }
    void SetMedicines(int amount) {
        // A missing row is added first and an existing one is changed in place, so an amount of 0
        // leaves a row holding 0. Having no row is a separate state, which a test reaches through
        // RemoveData.
        auto row = user->UserItems->GetData(1, true);
        if (!row) {
            row = std::make_shared<UserItemDefs::Data>();
            row->ItemId = 1;
            user->UserItems->AddData(row);
        }
        row->Amount = amount;
    }
    int Medicines() const { return user->UserItems->GetAmount(1); }
    Spawned hero, monster;
};

} // namespace

// No medicine left, a dead hero or full hit points: nothing is used, no cooldown, no event.
TEST(RecoveryMedicine, ARequestThatCannotBeServedDoesNothing) {
    struct Case {
        const char* name;
        int medicines;
        double hp;
        bool dead;
    };
    // Each row has one reason to refuse while the rest would allow a drink: the hero without stock
    // is hurt and alive, and the dead and the full one have three medicines.
    const Case cases[] = {
        {"none left", 0, 30, false}, {"negative count", -1, 30, false}, {"dead", 3, 0, true}, {"full", 3, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MedicineWorld world;
        world.SetMedicines(c.medicines);
        world.hero->SetCurrentHp(c.hp);
        world.hero->SetIsDead(c.dead);
        world.medicine->ActivateRecovery();
        world.engine.StepFrames(2, kStep);
        // The count must come back exactly as set, so -1 stays -1 and is neither lowered further
        // nor raised to 0.
        EXPECT_EQ(world.Medicines(), c.medicines);
        EXPECT_FALSE(world.medicine->CooldownRunning());
        EXPECT_TRUE(world.Take().empty());
    }
    // Without a row at all.
    MedicineWorld world;
    world.user->UserItems->RemoveData(world.user->UserItems->GetData(1, true));
    world.hero->SetCurrentHp(30);
    world.medicine->ActivateRecovery();
    EXPECT_TRUE(world.Take().empty());
}

// One medicine heals a quarter of the maximum (raised by the hero's item-effect bonus) and
// starts the cooldown of the HUD's length, which runs only in the fixed steps of ACTION and is
// ended by every gameplay start; the cooldown itself does not refuse a request.
TEST(RecoveryMedicine, ADrinkHealsAndStartsTheCooldown) {
    MedicineWorld world;
    EXPECT_FLOAT_EQ(world.medicine->CoolTime(), 1.0f);
    world.medicine->InitCoolTime(0.2f);
    world.hero->SetCurrentHp(30);
    world.medicine->ActivateRecovery();
    // A quarter of 100 is 25, so 30 becomes 55.
    EXPECT_DOUBLE_EQ(world.hero->CurrentHp(), 55);
    EXPECT_EQ(world.Medicines(), 2);
    EXPECT_EQ(world.Take(), (std::vector<std::string>{"heal Player_0 25", "item 1x1 Player_0", "medicine started"}));
    EXPECT_TRUE(world.medicine->CooldownRunning());
    EXPECT_FLOAT_EQ(world.medicine->GetCooldownTimeRemaining(), 0.2f);
    EXPECT_FLOAT_EQ(world.medicine->GetCooldownNormalizedProgress(), 0.0f);

    world.dungeon->SetCurrentGameplayState(GameplayState::WAITING);
    // Ten steps are 0.4 seconds, twice the cooldown, so a timer that also ran in WAITING would
    // have ended here.
    world.engine.StepFrames(10, kStep);
    EXPECT_FLOAT_EQ(world.medicine->GetCooldownTimeRemaining(), 0.2f);
    world.dungeon->SetCurrentGameplayState(GameplayState::ACTION);
    // Two steps take 0.08 of the 0.2 seconds: progress 0.4, remaining 0.12.
    world.engine.StepFrames(2, kStep);
    EXPECT_NEAR(world.medicine->GetCooldownNormalizedProgress(), 0.4f, 1e-5);
    EXPECT_NEAR(world.medicine->GetCooldownTimeRemaining(), 0.12f, 1e-5);
    world.engine.StepFrames(2, kStep);
    EXPECT_TRUE(world.Take().empty());
    // Four steps reach 0.16 seconds and stay silent; the fifth reaches 0.2 and publishes the end.
    world.engine.StepFrames(1, kStep);
    EXPECT_EQ(world.Take(), (std::vector<std::string>{"medicine ready"}));
    EXPECT_FALSE(world.medicine->CooldownRunning());

    world.hero.parameter
        ->rates[{EffectDefs::EffectType::HP_RECOVERY_ITEM_EFFECT_UP, EffectDefs::ConditionType::ALWAYS}] = 0.5;
    // Five seconds keep the cooldown running through the next two drinks, so the second shows that
    // a manual request is served during it, and the gameplay start below still has something to
    // end.
    world.medicine->InitCoolTime(5);
    world.medicine->ActivateRecovery();
    // The bonus of 0.5 scales the healing, 25 * 1.5 = 37.5, giving 92.5. The next drink would
    // reach 130 and stops at the maximum of 100.
    EXPECT_DOUBLE_EQ(world.hero->CurrentHp(), 55 + 37.5);
    world.medicine->ActivateRecovery();
    EXPECT_DOUBLE_EQ(world.hero->CurrentHp(), 100);
    EXPECT_EQ(world.Medicines(), 0);
    world.Take();
    world.bus->GameplayStarted(world.dungeon.get());
    EXPECT_EQ(world.Take(), (std::vector<std::string>{"medicine ready"}));
    EXPECT_FALSE(world.medicine->CooldownRunning());
    // Ending a cooldown that is not running still publishes the event, so a listener can hear it
    // twice in a row.
    world.medicine->EndCooldownTimer();
    EXPECT_EQ(world.Take(), (std::vector<std::string>{"medicine ready"}));
}

// The stored settings are read and written at once. With the flag on and a limit strictly
// between 0 and 1, the hero drinks as soon as its share of hit points is not above the limit,
// but never before the first gameplay start of the run has ended the cooldown, and not again
// while the cooldown runs.
TEST(AutoRecoveryMedicine, DrinksAtTheStoredLimitOnceTheCooldownHasEnded) {
    {
        MedicineWorld world;
        EXPECT_FALSE(world.autoMedicine->GetAutoRecoveryFlag());
        EXPECT_FLOAT_EQ(world.autoMedicine->GetAutoRecoveryRate(), 0.5f);
        Qv::EncryptedPreferences::SetFloat("AutoRecoveryMedicineLimitRate", 0.3f);
        EXPECT_FLOAT_EQ(world.autoMedicine->GetAutoRecoveryRate(), 0.3f);
        world.autoMedicine->SaveAutoRecoveryFlag(true);
        EXPECT_TRUE(Qv::EncryptedPreferences::GetBool("AutoRecoveryMedicineFlag", false));
    }

    {
        // The settings are kept between frames, yet every change of the stored text shows at
        // the next read, whoever makes it.
        MedicineWorld world;
        using Prefs = Qv::EncryptedPreferences;
        constexpr const char* kRate = "AutoRecoveryMedicineLimitRate";
        struct Step {
            const char* name;
            std::function<void()> write;
            float rate;
            bool flag;
        };
        // The steps run in order on one world and build on each other: the flag saved in the
        // fourth stays true until the store is exchanged, and deleting the rate brings back its
        // default of 0.5 without touching the flag.
        const Step steps[] = {
            {"nothing stored", [] {}, 0.5f, false},
            {"written elsewhere", [&] { Prefs::SetFloat(kRate, 0.3f); }, 0.3f, false},
            {"written again", [&] { Prefs::SetFloat(kRate, 0.7f); }, 0.7f, false},
            {"saved here", [&] { world.autoMedicine->SaveAutoRecoveryFlag(true); }, 0.7f, true},
            {"deleted", [&] { Prefs::DeleteKey(kRate); }, 0.5f, true},
            {"unreadable", [&] { platform::PreferenceStore::Default().SetString(Prefs::StoredName(kRate), "garbage"); },
             0.5f, true},
            {"another store",
             [&] {
                 // The new store holds no flag, so the flag falls back to false although it was
                 // true a step before.
                 platform::PreferenceStore::SetDefault(platform::PreferenceStore::InMemory());
                 Prefs::SetFloat(kRate, 0.2f);
             },
             0.2f, false},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            step.write();
            EXPECT_FLOAT_EQ(world.autoMedicine->GetAutoRecoveryRate(), step.rate);
            EXPECT_EQ(world.autoMedicine->GetAutoRecoveryFlag(), step.flag);
            // The second read has no write before it, so it must give the same value as the first.
            EXPECT_FLOAT_EQ(world.autoMedicine->GetAutoRecoveryRate(), step.rate) << "read again";
        }
    }

    struct Case {
        const char* name;
        bool flag;
        float limit;
        double hp;
        bool drinks;
    };
    // The share is hit points over 100: 50 gives 0.5, which is not above the limit of 0.5, while
    // 51 gives 0.51 and is. Limits of 0, 1 and 1.5 lie outside the open range and switch the
    // drinking off even at 10 hit points.
    const Case cases[] = {
        {"at the limit", true, 0.5f, 50, true},
        {"below it", true, 0.5f, 10, true},
        {"above it", true, 0.5f, 51, false},
        {"switched off", false, 0.5f, 10, false},
        {"limit 1", true, 1.0f, 10, false},
        {"limit 0", true, 0.0f, 10, false},
        {"limit above 1", true, 1.5f, 10, false},
        {"full health, limit near 1", true, 0.99f, 100, false},
        {"just below full, limit near 1", true, 0.99f, 99, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MedicineWorld world;
        world.autoMedicine->SaveAutoRecoveryFlag(c.flag);
        world.autoMedicine->SaveAutoRecoveryRate(c.limit);
        // One second is 25 steps, long enough to tell the held back drink from the freed one
        // below.
        world.medicine->InitCoolTime(1);
        world.hero->SetCurrentHp(c.hp);
        world.engine.StepFrames(3, kStep);
        EXPECT_TRUE(world.autoMedicine->IsCoolTime());
        EXPECT_EQ(world.Medicines(), 3) << "nothing before the first gameplay start";

        world.bus->GameplayStarted(world.dungeon.get());
        EXPECT_FALSE(world.autoMedicine->IsCoolTime());
        world.engine.Step(kStep);
        EXPECT_EQ(world.Medicines(), c.drinks ? 2 : 3);
        if (!c.drinks) continue;
        EXPECT_TRUE(world.autoMedicine->IsCoolTime());
        // A blow that also stops the hero's regeneration.
        world.hero->SetCurrentHp(1);
        world.bus->CharacterDealtDamage(world.monster.get(), world.hero.get(), world.Position(world.hero.get()), 34);
        // Twenty steps are 0.8 seconds, still inside the cooldown. Six more make 1.04, just past
        // its end.
        world.engine.StepFrames(20, kStep);
        EXPECT_EQ(world.Medicines(), 2) << "the cooldown holds it back";
        world.engine.StepFrames(6, kStep);
        EXPECT_EQ(world.Medicines(), 1) << "the end of the cooldown frees it";
    }
}
