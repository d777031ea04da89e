/*
 * Runs the commands for resources, items, equipment and saved sets against real user tables, and
 * checks the rows they write together with the events they raise. The fixture lends its master and
 * user data to the binder and logs events as text, so one comparison covers content and order.
 * Tests seed rows, run a command through its static form or the processor, and then read back the
 * tables and the log. Equipment is followed by serial number, which is what the rows store for
 * each slot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/context/AppContext.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "gamedata/master/equipment/Effect.h"
#include "gamedata/master/units/UnitEquipmentGroup.h"
#include "gamedata/stats/HeroTestSupport.h"
#include "gamedata/user/items/UserItem.h"
#include "gamedata/user/items/UserWallet.h"
#include "gameplay/ActionHistorySystem.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/GameplayTestDoubles.h"
#include "gameplay/commands/account/CmdChangeFavoriteEquipment.h"
#include "gameplay/commands/account/CmdChangeMyset.h"
#include "gameplay/commands/account/CmdChangeUnitIdMyset.h"
#include "gameplay/commands/account/CmdCheckUnavailableEquipment.h"
#include "gameplay/commands/account/CmdDestroyEquipment.h"
#include "gameplay/commands/account/CmdEquip.h"
#include "gameplay/commands/rewards/CmdGainItems.h"
#include "gameplay/commands/rewards/CmdGainResources.h"
#include "gameplay/commands/rewards/CmdUseItems.h"
#include "gameplay/commands/CommandProcessor.h"
#include "gameplay/events/EventBus.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using namespace gameplay_test;

namespace {

// The base fixture supplies the master and user data and the helpers that add units, weapons and
// armour; this class adds the running game around them.
class InventoryCommands : public hero_test::HeroStats {
protected:
    InventoryCommands() {
        // The empty deleters make these pointers non-owning. The fixture keeps ownership of both
        // objects, and an ordinary shared pointer would delete them a second time.
        Binder::SetMaster(std::shared_ptr<Master>(&m_master, [](Master*) {}));
        Binder::SetUserData(std::shared_ptr<UserData>(m_user.get(), [](UserData*) {}));
        Binder::SetEventBus(bus);
        Binder::SetCommandProcessor(processor);
        state->ActiveDungeon = dungeon;
        state->Player = player;
        dungeon->player = player;
        player->hero = &hero;
        // The history files its counts under this floor, so the history test looks up key 4.
        dungeon->floor = 4;
        Binder::SetGameState(state);
        // The amount is logged as a whole number, and the point and enchant marks appear only when
        // they were passed, so a plain gain reads "gained 100 bonus 0".
        bus->SubscribeResourcesGained(Events::ResourcesGained::Keyed(
            &log, "res",
            [this](UserWallet*, ResourceType, double amount, int bonus, std::optional<engine::Vector3> pt,
                   bool enchant) {
                log.push_back("gained " + std::to_string(static_cast<long long>(amount)) + " bonus " +
                              std::to_string(bonus) + (pt ? " at point" : "") + (enchant ? " enchant" : ""));
            }));
        bus->SubscribeItemsGained(Events::ItemsGained::Keyed(&log, "ig", [this](ICharacterInstance*, int id, int n) {
            log.push_back("items gained " + std::to_string(id) + " x" + std::to_string(n));
        }));
        bus->SubscribeItemsUsed(Events::ItemsUsed::Keyed(&log, "iu", [this](ICharacterInstance*, int id, int n) {
            log.push_back("items used " + std::to_string(id) + " x" + std::to_string(n));
        }));
        bus->SubscribeCharacterHpGained(
            Events::CharacterHpGained::Keyed(&log, "hp", [this](ICharacterInstance*, double a, bool) {
                log.push_back("hp " + std::to_string(static_cast<int>(a)));
            }));
        bus->SubscribeEquipped(
            Events::Equipped::Keyed(&log, "eq", [this](ICharacterInstance*, IUserEquipment* e, IUserEquipment* r) {
                log.push_back("equipped " + Serial(e) + " for " + Serial(r));
            }));
        bus->SubscribeEquippedFromMyset(
            Events::EquippedFromMyset::Keyed(&log, "my", [this](IUserEquipment* e, IUserEquipment* r) {
                log.push_back("myset " + Serial(e) + " for " + Serial(r));
            }));
        bus->SubscribeForceRemoveEquipped(Events::ForceRemoveEquipped::Keyed(
            &log, "fr", [this](bool removed) { log.push_back(removed ? "removed" : "nothing removed"); }));
    }
    // The binder holds non-owning pointers to the master and user data, so it is cleared here,
    // before the base class destroys them.
    ~InventoryCommands() override { Binder::ClearAll(); }

    // Adds the row of equipment worn in the dungeon for one unit, given as slot and serial pairs.
    // It writes only the user table; a test that needs the character to wear the piece must set
    // that separately.
    void RunEquipment(int unitId, std::initializer_list<std::pair<EquipmentSlot, int>> serials) {
        auto row = std::make_shared<UserDungeonEquipmentDefs::Data>();
        row->UnitId = unitId;
        for (const auto& [slot, serial] : serials) row->SetEquipment(slot, serial);
        User().UserDungeonEquipments->AddData(row);
    }
    // The drop count serves as the serial: a ring added with serial 5 logs as "5". Null, meaning
    // an empty slot, logs as "none".
    static std::string Serial(const IUserEquipment* piece) {
        return piece ? std::to_string(piece->GetDropCount()) : "none";
    }
    double Coins() const { return m_user->UserWallets->GetResourceAmount(ResourceType::Coin); }

    engine::Engine engine;
    EventBus* bus = engine::GameObject::Create("EventBus")->AddComponent<EventBus>();
    App::AppContext* appContext = engine::GameObject::Create("AppContext")->AddComponent<App::AppContext>();
    std::shared_ptr<CommandProcessor> processor = std::make_shared<CommandProcessor>(appContext);
    std::shared_ptr<GameState> state = std::make_shared<GameState>();
    std::shared_ptr<FakeDungeon> dungeon = std::make_shared<FakeDungeon>();
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
    FakeCharacter hero{"Hero"};
    std::vector<std::string> log;
};

// The gain is the amount times one plus the rate, without its fraction, and the event gives the
// rate in ten-thousandths: 10 at 1.5 gains 25 with bonus 15000, taking a wallet of 10 to 35.
// Spending 500 from 300 leaves 0, yet the event still tells the full -500. In binary floating
// point 100 x 0.29 falls just under 29, so plain truncation would lose a coin.
TEST_F(InventoryCommands, CoinsGainWithTheBonusAsAFractionAndNeverGoBelowZero) {
    struct Case {
        const char* name;
        double wallet, amount, rate;
        double gained, after;
        int bonus;
    };
    const std::vector<Case> cases{
        {"plain", 0, 100, 0, 100, 100, 0},
        {"fraction of a coin is dropped", 0, 99.9, 0, 99, 99, 0},
        {"spending more than held", 300, -500, 0, -500, 0, 0},
        {"30 per cent", 0, 100, 0.3, 130, 130, 3000},
        {"a half", 0, 100, 0.5, 150, 150, 5000},
        {"just over a half", 0, 100, 0.51, 151, 151, 5100},
        {"0.29 is not 28.999", 0, 100, 0.29, 129, 129, 2900},
        {"one and a half", 10, 10, 1.5, 25, 35, 15000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Every row starts from its own wallet, so the cases do not build on each other.
        m_user->UserWallets->SetResourceAmount(ResourceType::Coin, c.wallet);
        CmdGainResources::ExecuteStatic(ResourceType::Coin, c.amount, c.rate, std::nullopt, false);
        EXPECT_DOUBLE_EQ(Coins(), c.after);
        EXPECT_EQ(log, std::vector<std::string>{"gained " + std::to_string(static_cast<long long>(c.gained)) +
                                                " bonus " + std::to_string(c.bonus)});
    }
}

TEST_F(InventoryCommands, TheHistoryCountsTheBonusInTenThousandthsAndEnchantGains) {
    // Created before the gains, so that it is there to count them.
    auto* history = engine::GameObject::Create("ActionHistorySystem")->AddComponent<ActionHistorySystem>();
    CmdGainResources::ExecuteStatic(ResourceType::Coin, 40, 0.3, engine::Vector3{1, 0, 1}, false);
    CmdGainResources::ExecuteStatic(ResourceType::Coin, 40, 0.25, std::nullopt, false);
    // This form takes no rate, so it adds nothing to the bonus sum; its last argument marks the
    // gain as coming from an enchant.
    CmdGainResources::ExecuteStatic(ResourceType::Coin, 10, std::nullopt, true);
    processor->execute(std::make_shared<CmdGainResources>(ResourceType::Coin, 5.0, 0.2, std::nullopt), 0);
    // The lookup gives a pointer, and the assertion ends the test before a missing floor is
    // dereferenced.
    const ActionHistorySystem::FloorCountData* floor = history->NowSystemData().KillCountData.TryGet(4);
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->EffectCoinBonusCount, 3000 + 2500 + 2000);
    EXPECT_EQ(floor->EffectBonusCount, 1) << "only the static form names an enchant-skill gain";
    // 40 x 1.3, 40 x 1.25, a plain 10 and 5 x 1.2, which makes 118.
    EXPECT_DOUBLE_EQ(Coins(), 52 + 50 + 10 + 6);
    EXPECT_EQ(log.front(), "gained 52 bonus 3000 at point");
}

// The text form also drops fractions, so "12.5" gives 12 tickets. Text that is no number is logged
// and leaves the wallet as it was.
TEST_F(InventoryCommands, TheTextFormNamesTheResourceAndAmount) {
    processor->execute(std::make_shared<CmdGainResources>(std::vector<std::string>{"goldTicket", "12.5"}), 0);
    EXPECT_DOUBLE_EQ(m_user->UserWallets->GetResourceAmount(ResourceType::GoldTicket), 12);
    LogCapture capture;
    processor->execute(std::make_shared<CmdGainResources>(std::vector<std::string>{"coin", "lots"}), 0);
    EXPECT_TRUE(capture.Contains("not a number"));
    EXPECT_DOUBLE_EQ(Coins(), 0);
}

// Item 1 goes from 3 to 5, while item 3 keeps its 4 although the gain is announced. An unknown id
// is logged as unsupported and still raises the event, so the event alone does not prove that a
// row changed.
TEST_F(InventoryCommands, OnlyTheRecoveryMedicineIsCounted) {
    ASSERT_TRUE(Import<UserItem>(R"([{"Id":1,"ItemId":1,"Amount":3},{"Id":2,"ItemId":3,"Amount":4}])"));
    CmdGainItems::ExecuteStatic(&hero, 1, 2);
    CmdGainItems::ExecuteStatic(&hero, 3, 5);
    LogCapture capture;
    CmdGainItems::ExecuteStatic(&hero, 99, 1);
    EXPECT_TRUE(capture.Contains("Unsupported itemId: 99"));
    EXPECT_EQ(m_user->UserItems->GetAmount(1), 5);
    EXPECT_EQ(m_user->UserItems->GetAmount(3), 4);
    EXPECT_EQ(log, (std::vector<std::string>{"items gained 1 x2", "items gained 3 x5", "items gained 99 x1"}));
}

// With no row to add to, the gain must create one. Leaving out the count means one item.
TEST_F(InventoryCommands, AMedicineGainWithoutARowKeepsIt) {
    processor->execute(std::make_shared<CmdGainItems>(1), 0);
    EXPECT_EQ(m_user->UserItems->GetAmount(1), 1);
}

TEST_F(InventoryCommands, AMedicineHealsByTheItemEffectThenTheUseAndCountAreTold) {
    // Unit 3 carries effect 110 in its first effect slot, and this effect is what lifts the
    // healing above the basic quarter of maximum hp.
    AddMaster<Effect>(
        R"([{"EffectId":110,"EffectType":10,"EffectRate":2000,"Condition":1,"ConditionValue":0,"Duration":0,"Interval":0}])");
    AddMaster<Unit>(
        R"([{"Id":3,"UnitId":3,"GroupId":3,"Name":"Cleric","Description":"","EffectId1":110,"EffectId2":0,"WalkSpeed":3000}])");
    AddUnit(3, 1, 0);
    ASSERT_TRUE(Import<UserItem>(R"([{"Id":1,"ItemId":1,"Amount":3}])"));
    // The character needs a prototype with the parameters of unit 3, so that the unit's effect can
    // reach the healing.
    hero.prototype = std::make_shared<Character>();
    hero.prototype->Parameter = std::make_shared<UnitParameter>(3);
    hero.hpMax = 1000;
    hero.hp = 100;
    CmdUseItems::ExecuteStatic(&hero, 1, 2);
    EXPECT_DOUBLE_EQ(hero.hp, 700) << "2 x (0.25 + 0.05) x 1000";
    // The healing comes first, then the use, then the cost told as a negative gain. That last step
    // takes the row from 3 to 1.
    EXPECT_EQ(log, (std::vector<std::string>{"hp 600", "items used 1 x2", "items gained 1 x-2"}));
    EXPECT_EQ(m_user->UserItems->GetAmount(1), 1);
}

// Using item 3 raises the use and the negative gain like a medicine, but no healing, and both rows
// keep their amounts.
TEST_F(InventoryCommands, ATicketUseIsToldButChangesNoTable) {
    ASSERT_TRUE(Import<UserItem>(R"([{"Id":1,"ItemId":1,"Amount":3},{"Id":2,"ItemId":3,"Amount":4}])"));
    processor->execute(std::make_shared<CmdUseItems>(3), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"items used 3 x1", "items gained 3 x-1"}));
    EXPECT_EQ(m_user->UserItems->GetAmount(1), 3);
    EXPECT_EQ(m_user->UserItems->GetAmount(3), 4);
}

TEST_F(InventoryCommands, ARingMovesFromOneFingerToTheOther) {
    // The row and the character must start out agreeing, since the command changes both.
    RunEquipment(1, {{EquipmentSlot::FingerRight, 5}});
    auto ring = AddArmor({.serial = 5, .id = 24});
    ASSERT_TRUE(ring->IsFinger());
    hero.equipment[EquipmentSlot::FingerRight] = ring;

    // Equipping a piece into the slot it already fills does nothing, not even an event.
    CmdEquip::ExecuteStatic(&hero, EquipmentSlot::FingerRight, ring);
    EXPECT_TRUE(log.empty()) << "the piece already in the slot";

    // The ring leaves the right finger on the character and in the row. The event names "none" as
    // the replaced piece because the left slot was empty, even though the ring came from another
    // slot.
    CmdEquip::ExecuteStatic(&hero, EquipmentSlot::FingerLeft, ring);
    EXPECT_EQ(hero.GetEquipment(EquipmentSlot::FingerRight), nullptr);
    EXPECT_EQ(hero.GetEquipment(EquipmentSlot::FingerLeft), ring);
    auto row = User().GetUserDungeonEquipment();
    EXPECT_EQ(row->GetEquipmentDic().Get(EquipmentSlot::FingerLeft), 5);
    EXPECT_EQ(row->GetEquipmentDic().Get(EquipmentSlot::FingerRight), 0) << "the row does not keep the ring twice";
    EXPECT_EQ(log, std::vector<std::string>{"equipped 5 for none"});

    auto cap = AddArmor({.serial = 6, .id = 21});
    // A slot the row was not seeded with is written as well.
    CmdEquip::ExecuteStatic(&hero, EquipmentSlot::Head, cap);
    EXPECT_EQ(row->GetEquipmentDic().Get(EquipmentSlot::Head), 6);
}

TEST_F(InventoryCommands, AMysetSlotChangeMarksItForSending) {
    // The set starts with the ring on the left finger, so the first call asks for what is already
    // there and must neither raise an event nor set the flag.
    auto row = std::make_shared<UserMysetDefs::Data>(Loadout({{EquipmentSlot::FingerLeft, 5}}));
    row->MysetId = 2;
    m_user->UserMysets->AddData(row);
    auto ring = AddArmor({.serial = 5, .id = 24});
    CmdChangeMyset::ExecuteStatic(2, EquipmentSlot::FingerLeft, ring);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(row->NeedUpdate);

    // As with worn equipment, moving the ring empties its old slot, so one serial never fills both
    // fingers of the set.
    processor->execute(std::make_shared<CmdChangeMyset>(2, EquipmentSlot::FingerRight, ring), 0);
    EXPECT_EQ(row->GetEquipmentDic().Get(EquipmentSlot::FingerRight), 5);
    EXPECT_EQ(row->GetEquipmentDic().Get(EquipmentSlot::FingerLeft), 0);
    EXPECT_TRUE(row->NeedUpdate);
    EXPECT_EQ(log, std::vector<std::string>{"myset 5 for none"});

    // Cleared by hand, because the slot change left it set and would hide whether the unit change
    // sets it.
    row->NeedUpdate = false;
    CmdChangeUnitIdMyset::ExecuteStatic(2, 1);
    EXPECT_FALSE(row->NeedUpdate) << "the same unit changes nothing";
    CmdChangeUnitIdMyset::ExecuteStatic(2, 2);
    EXPECT_EQ(row->UnitId, 2);
    EXPECT_TRUE(row->NeedUpdate);
}

TEST_F(InventoryCommands, UnavailableEquipmentIsEmptiedAndTheCheckAlwaysReports) {
    AddMaster<UnitEquipmentGroup>(R"([{"Id":1,"GroupId":0,"UnitId":1}])");
    AddWeapon({.serial = 7, .id = 11});
    AddArmor({.serial = 8, .id = 21});
    AddArmor({.serial = 9, .id = 22, .storage = StorageType::Home});
    // Both pieces are in the bag and in fitting slots, so the first check must find nothing to
    // remove and still report.
    RunEquipment(1, {{EquipmentSlot::Weapon, 7}, {EquipmentSlot::Head, 8}});
    auto row = User().GetUserDungeonEquipment();
    CmdCheckUnavailableEquipment::ExecuteStatic(*row);
    EXPECT_EQ(log.back(), "nothing removed");

    struct Case {
        const char* name;
        EquipmentSlot slot;
        int serial;
    };
    // The cases share one row, and each check empties the bad slot before the next case. Serial 8
    // stays on the head throughout, so it is rejected for its slot and not for being missing.
    // Serial 70 belongs to no piece, and 9 exists but is stored at home.
    for (const Case& c : std::vector<Case>{{"no longer in the bag", EquipmentSlot::Weapon, 70},
                                           {"kept at home", EquipmentSlot::Body, 9},
                                           {"a cap on the body", EquipmentSlot::Body, 8},
                                           {"an armour serial in the weapon slot", EquipmentSlot::Weapon, 8}}) {
        SCOPED_TRACE(c.name);
        row->SetEquipment(c.slot, c.serial);
        processor->execute(std::make_shared<CmdCheckUnavailableEquipment>(row.get()), 0);
        // The log is not cleared between cases, so the last entry is the report of the check just
        // run.
        EXPECT_EQ(log.back(), "removed");
        EXPECT_EQ(row->GetEquipmentDic().Get(c.slot), 0);
    }
}

TEST_F(InventoryCommands, FavouriteAndDestroyChangeTheRows) {
    auto weapon = AddWeapon({.serial = 7, .id = 11});
    // The serial deliberately equals the weapon's: weapons and armour are separate tables, so
    // destroying by serial must also respect the kind of piece.
    auto armour = AddArmor({.serial = 7, .id = 21});
    processor->execute(std::make_shared<CmdChangeFavoriteEquipment>(weapon, true), 0);
    EXPECT_TRUE(weapon->GetIsFavorite());
    // The static form takes a raw pointer; the local shared pointer keeps the piece alive while
    // its row is removed.
    CmdDestroyEquipment::ExecuteStatic(armour.get());
    EXPECT_TRUE(m_user->UserArmors->GetList().empty());
    EXPECT_EQ(m_user->UserWeapons->GetList().size(), 1u) << "the weapon of the same serial stays";
    processor->execute(std::make_shared<CmdDestroyEquipment>(weapon), 0);
    EXPECT_TRUE(m_user->UserWeapons->GetList().empty());
}

} // namespace
