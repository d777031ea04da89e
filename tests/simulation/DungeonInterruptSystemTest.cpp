#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/ConfigGameplay.h"
#include "app/storage/IOUtil.h"
#include "gameplay/ActionHistorySystem.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "platform/StoragePaths.h"
#include "simulation/DungeonInterruptSystem.h"
#include "simulation/SimulationTestSupport.h"
#include "simulation/rewards/VisualBossRewards.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using sim_test::SimWorld;

namespace {

const std::string PATH(App::ConfigGameplay::INTERRUPT_DATA_PATH);

std::shared_ptr<VisualBossRewardData> Entry(int floor, std::shared_ptr<IUserEquipment> piece) {
    auto data = std::make_shared<VisualBossRewardData>();
    data->EquipmentActionData.Floor = floor;
    data->UserEquipment = std::move(piece);
    return data;
}

// A run with a wallet, a history component and the store, saving into the world's folder.
struct SaveWorld : SimWorld {
    SaveWorld() {
        platform::StoragePaths::SetPersistentDataPath(m_folder.Path() / "persistent");
        auto wallet = std::make_shared<UserWalletDefs::Data>();
        wallet->Coin = 1500;
        user->UserWallets->AddData(wallet);
        history = engine::GameObject::Create("History")->AddComponent<ActionHistorySystem>();
        Binder::SetActionHistorySystem(history);
        Binder::SetDungeonInterruptSystem(store);
    }
    ~SaveWorld() { platform::StoragePaths::SetPersistentDataPath({}); }

    double Coin() const { return user->UserWallets->GetList().front()->Coin; }
    void SetCoin(double coin) { user->UserWallets->GetList().front()->Coin = coin; }
    std::vector<uint8_t> FileBytes() const { return *IOUtil::LoadBytesFromPersistentStorage(PATH, false, false); }
    void WriteFile(const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(IOUtil::SaveToPersistentStorage(std::span<const uint8_t>(bytes), PATH, false, true));
    }

    ActionHistorySystem* history = nullptr;
    std::shared_ptr<DungeonInterruptSystem> store = std::make_shared<DungeonInterruptSystem>();
};

} // namespace

// Weapon, armour, weapon (and an entry without a piece) go out as two weapon records at
// positions 0 and 2 and one armour record at 1, and come back as weapon, armour, weapon; the
// user tables come back from the file and the run takes the queue and the history.
TEST(UnfinishedRunSave, SavedTablesRewardsAndHistoryComeBackInOrder) {
    SaveWorld world;
    auto first = std::make_shared<UserWeaponDefs::Data>();
    auto second = std::make_shared<UserArmorDefs::Data>();
    auto third = std::make_shared<UserWeaponDefs::Data>();
    first->WeaponId = 1001;
    first->Rarity = second->Rarity = third->Rarity = 1;
    second->ArmorId = 2001;
    third->WeaponId = 1002;
    VisualBossRewards& queue = world.dungeon->VisualBossReward();
    queue.EnqueueReward(Entry(4, first));
    queue.EnqueueReward(Entry(5, second));
    queue.EnqueueReward(Entry(6, nullptr));
    queue.EnqueueReward(Entry(7, third));
    world.history->NowSystemData().GetKillCountData(4).EnemyCount = 6;

    EXPECT_FALSE(world.store->ExistDungeonInterruptData());
    world.store->SaveDungeonInterruptData();
    ASSERT_TRUE(world.store->ExistDungeonInterruptData());
    const std::vector<uint8_t> raw = world.FileBytes();
    EXPECT_EQ(std::string(raw.begin(), raw.end()).find("UserData"), std::string::npos) << "stored encrypted";

    const DungeonInterruptData saved = DungeonInterruptSystem::Capture();
    ASSERT_EQ(saved.UserWeaponDataList.size(), 2u);
    ASSERT_EQ(saved.UserArmorDataList.size(), 1u);
    EXPECT_EQ(saved.UserWeaponDataList[0].ActionCount, 0);
    EXPECT_EQ(saved.UserArmorDataList[0].ActionCount, 1);
    EXPECT_EQ(saved.UserWeaponDataList[1].ActionCount, 3);
    const std::string json = saved.ToJson();
    for (const char* key : {"\"UserData\":", "\"UserWeaponDataList\":", "\"UserArmorDataList\":",
                            "\"ActionHistorySystemDataList\":", "\"VisualBossReward\":{}"})
        EXPECT_NE(json.find(key), std::string::npos) << key;

    // The app is closed and opened again: the live state has moved on meanwhile.
    world.SetCoin(7);
    world.history->Clear();
    auto fresh = std::make_shared<ActiveDungeon>(world.dungeon->DungeonData(), world.dungeon->DungeonStatusData());
    world.state->ActiveDungeon = fresh;

    world.store->LoadDungeonInterruptData();
    ASSERT_NE(world.store->LoadedData(), nullptr);
    EXPECT_EQ(world.Coin(), 1500);
    world.store->UpdateGameplayData();
    const auto restored = fresh->VisualBossReward().ToArray();
    ASSERT_EQ(restored.size(), 3u);
    EXPECT_EQ(restored[0]->UserEquipment->GetEquipmentId(), 1001);
    EXPECT_EQ(restored[1]->UserEquipment->GetEquipmentId(), 2001);
    EXPECT_EQ(restored[2]->UserEquipment->GetEquipmentId(), 1002);
    EXPECT_EQ(restored[2]->EquipmentActionData.Floor, 7);
    EXPECT_EQ(world.history->NowSystemData().GetKillCountData(4).EnemyCount, 6);

    world.store->DeleteDungeonInterruptData();
    EXPECT_FALSE(world.store->ExistDungeonInterruptData());
    EXPECT_EQ(world.store->LoadedData(), nullptr);
}

// After a sync the server took mid-floor, only the history inside the save changes: a resumed
// run plays the floor again from its start, so it must start from the floor's wallet, or the
// part played before the sync would be paid twice. No save, no file made.
TEST(UnfinishedRunSave, ASyncUpdatesOnlyTheHistoryOfTheFloorStartSave) {
    SaveWorld world;
    world.store->SaveActionHistory();
    EXPECT_FALSE(world.store->ExistDungeonInterruptData());

    world.dungeon->VisualBossReward().EnqueueReward(Entry(4, std::make_shared<UserWeaponDefs::Data>()));
    world.history->NowSystemData().GetKillCountData(4).EnemyCount = 6;
    world.store->SaveDungeonInterruptData(); // the floor starts

    // Mid-floor: coins and kills; the six sent kills are taken, two newer ones wait.
    world.SetCoin(2400);
    world.history->NowSystemData().Clear();
    world.history->NowSystemData().GetKillCountData(4).EnemyCount = 2;
    world.dungeon->VisualBossReward().EnqueueReward(Entry(4, std::make_shared<UserArmorDefs::Data>()));
    world.store->SaveActionHistory();

    world.SetCoin(7);
    world.history->Clear();
    world.store->LoadDungeonInterruptData();
    ASSERT_NE(world.store->LoadedData(), nullptr);
    EXPECT_EQ(world.Coin(), 1500) << "the floor's start, not the mid-floor wallet";
    EXPECT_EQ(world.store->LoadedData()->UserWeaponDataList.size(), 1u);
    EXPECT_TRUE(world.store->LoadedData()->UserArmorDataList.empty()) << "the reward queue of the floor's start";
    world.store->UpdateGameplayData();
    EXPECT_EQ(world.history->NowSystemData().GetKillCountData(4).EnemyCount, 2) << "only what the server has not taken";

    // A text not of the save's form is left alone.
    EXPECT_FALSE(DungeonInterruptData::WithActionHistory("{\"UserData\":{}}", {}));
    EXPECT_FALSE(DungeonInterruptData::WithActionHistory("", {}));
}

// The store reaches the history through its interface alone: whatever history the run has gives
// its buffers to the save and takes them back when the saved run is restored.
TEST(UnfinishedRunSave, TheHistoryIsReachedThroughItsInterface) {
    SaveWorld world;
    struct KeptHistory final : engine::Component, IActionHistorySystem {
        bool CanApiRequest() const override { return false; }
        void ApiRequest(bool, std::function<void()>) override {}
        void KillCount(ICharacterInstance*) override {}
        void Clear() override {}
        void AddAdRewardEnemyCount() override {}
        void SendPendingThen(std::function<void()> then) override { then(); }
        void SetSyncListener(SyncListener) override {}
        std::vector<DungeonInterruptData::SystemData> GetSystemDataList() override { return kept; }
        void SetSystemDataList(const std::vector<DungeonInterruptData::SystemData>& list) override { given = list; }
        std::vector<DungeonInterruptData::SystemData> kept, given;
    };
    auto* history = engine::GameObject::Create("KeptHistory")->AddComponent<KeptHistory>();
    history->kept.resize(2);
    history->kept[0].ActionCount = 5;
    history->kept[1].ActionCount = 9;
    Binder::SetActionHistorySystem(history);

    world.store->SaveDungeonInterruptData();
    world.store->LoadDungeonInterruptData();
    world.store->UpdateGameplayData();
    ASSERT_EQ(history->given.size(), 2u);
    EXPECT_EQ(history->given[0].ActionCount, 5);
    EXPECT_EQ(history->given[1].ActionCount, 9);
}

// A file that is damaged, cut short, or decrypts to something that is not a snapshot restores
// nothing and is moved aside with a log line; the live tables and the run stay as they are.
TEST(UnfinishedRunSave, ADamagedFileIsRefusedAndKeptAside) {
    SaveWorld world;
    world.store->SaveDungeonInterruptData();
    const std::vector<uint8_t> good = world.FileBytes();
    std::vector<uint8_t> flipped = good;
    flipped[flipped.size() / 2] ^= 0x5a;
    flipped.back() ^= 0x01;
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool encryptedText;
    } cases[] = {
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2), false},
        {"one block short", std::vector<uint8_t>(good.begin(), good.end() - 16), false},
        {"bits flipped", flipped, false},
        {"empty", {}, false},
        {"not a snapshot", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.encryptedText) {
            ASSERT_TRUE(IOUtil::SaveToPersistentStorage(std::string_view("[1,2,3"), PATH, true, true));
        } else {
            world.WriteFile(c.bytes);
        }
        world.SetCoin(42);
        world.dungeon->VisualBossReward().EnqueueReward(Entry(1, std::make_shared<UserWeaponDefs::Data>()));
        const int queued = world.dungeon->VisualBossReward().Count();
        LogCapture log;
        world.store->LoadDungeonInterruptData();
        EXPECT_EQ(world.store->LoadedData(), nullptr);
        EXPECT_TRUE(log.Contains("Unfinished run refused"));
        EXPECT_EQ(world.Coin(), 42);
        EXPECT_FALSE(world.store->ExistDungeonInterruptData());
        EXPECT_TRUE(IOUtil::FileExistsInPersistentStorage(DungeonInterruptSystem::REFUSED_DATA_PATH));
        world.store->UpdateGameplayData();
        EXPECT_EQ(world.dungeon->VisualBossReward().Count(), queued);
    }

    // No file at all is no error: nothing to restore, nothing logged.
    LogCapture log;
    world.store->LoadDungeonInterruptData();
    EXPECT_EQ(world.store->LoadedData(), nullptr);
    EXPECT_FALSE(log.Contains("refused"));
}

// A snapshot read back without history buffers restores neither the queue nor the history.
TEST(UnfinishedRunSave, ASnapshotWithoutHistoryRestoresNoQueue) {
    SaveWorld world;
    DungeonInterruptData data = DungeonInterruptSystem::Capture();
    data.ActionHistorySystemDataList.clear();
    WeaponActionData reward;
    reward.UserWeaponData = std::make_shared<UserWeaponDefs::Data>();
    data.UserWeaponDataList.push_back(reward);
    ASSERT_TRUE(IOUtil::SaveToPersistentStorage(data.ToJson(), PATH, true, true));
    world.store->LoadDungeonInterruptData();
    ASSERT_NE(world.store->LoadedData(), nullptr);
    world.store->UpdateGameplayData();
    EXPECT_EQ(world.dungeon->VisualBossReward().Count(), 0);
}
