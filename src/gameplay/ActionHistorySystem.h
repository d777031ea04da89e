#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "foundation/collections/OrderedDict.h"
#include "gamedata/records/ActionHistoryData.h"
#include "gamedata/records/DungeonHistoryData.h"
#include "gamedata/records/DungeonInterruptData.h"
#include "gamedata/records/MissionHistoryData.h"
#include "gameplay/IActionHistorySystem.h"
#include "gameplay/records/RunTypes.h"
#include "gameplay/events/Events.h"

namespace Api {
class IEventBus;
}

namespace GameLogic {

// The run's record of what happened (kills per floor, equipment drops, items used, bonuses),
// kept in two buffers: NowSystemData is filled and sent as "Dungeon/Sync"; NextSystemData takes
// what is recorded while a sync is in flight and is folded into NowSystemData when the sync
// ends, so that a success clears exactly what was sent and nothing recorded meanwhile is lost.
// A sync goes out every INTERVAL_API_REQUEST seconds of server time and ahead of every other
// request; the unfinished-run file is written when the application pauses or quits, and its
// history is brought up to date after each sync the server took.
// A sync that failed with a server code was not taken: its records are folded back and go out
// with the next one. A sync whose outcome is unknown (time-out, broken transfer, unreadable
// reply) may have been taken: it is kept and sent again exactly, nonce included, so that the
// server takes it once; what was recorded since goes in the sync after it. A restart forgets
// the kept request and folds its records back (the file keeps only the two buffers).
class ActionHistorySystem final : public engine::Component, public IActionHistorySystem {
public:
    static constexpr int64_t INTERVAL_API_REQUEST = 300;
    // Kills an in-dungeon advertisement reward credits when no advertisement service says
    // otherwise (the advertisement controller's value at its creation).
    static constexpr int32_t DEFAULT_AD_REWARD_KILL_COUNT = 10;

    using FloorCountData = ActionHistoryData::FloorCountData;
    using CountData = MissionHistoryData::CountData;
    using SavedSystemData = DungeonInterruptData::SystemData;

    // One history buffer. Its three maps are the live counters; the records' counter lists are
    // only their written form, rebuilt from the maps right before a write. In the unfinished-run
    // file a buffer is its dungeon record, its action record and ActionCount.
    class ActionHistorySystemData {
    public:
        GameLogic::DungeonHistoryData DungeonHistoryData;
        GameLogic::ActionHistoryData ActionHistoryData;
        GameLogic::MissionHistoryData MissionHistoryData;
        // The sequence number the next equipment event of this buffer receives.
        int32_t ActionCount = 1;
        App::OrderedDict<int32_t, FloorCountData> KillCountData;
        App::OrderedDict<int32_t, CountData> NormalEnemyDefeatCountData;
        App::OrderedDict<int32_t, CountData> RareEnemyDefeatCountData;

        // The entry for the key, made (with its key set and every count 0) when missing.
        FloorCountData& GetKillCountData(int32_t floor);
        CountData& GetEnemyDefeatCountData(int32_t enemyId);
        CountData& GetRareEnemyDefeatCountData(int32_t enemyId);

        void Clear();
        bool HaveData() const;
        // Folds the other buffer in: its records, its ActionCount and its counters.
        void Merge(const ActionHistorySystemData& other);
        void ApplyKillCountData();
        void ApplyDefeatCountData();
        // The buffer as the unfinished-run file keeps it (counters copied into the records).
        SavedSystemData ToSaved();
        // A buffer read from the file: its counter lists go into the maps (a later entry for a
        // key replaces an earlier one) and are emptied; the mission record starts empty.
        static ActionHistorySystemData FromSaved(const SavedSystemData& saved);
    };

    ActionHistorySystem();
    ~ActionHistorySystem() override;

    bool CanApiRequest() const override;
    void ApiRequest(bool iIsShowConnecting, std::function<void()> iSucceeded) override;
    void KillCount(ICharacterInstance* iTarget) override;
    void Clear() override;
    void AddAdRewardEnemyCount() override;
    void SendPendingThen(std::function<void()> iThen) override;
    void SetSyncListener(SyncListener iListener) override { m_syncListener = std::move(iListener); }

    // The two live buffers (made on first access): NowSystemData, then NextSystemData.
    std::array<ActionHistorySystemData, 2>& SystemDataList();
    ActionHistorySystemData& NowSystemData() { return SystemDataList()[0]; }
    ActionHistorySystemData& NextSystemData() { return SystemDataList()[1]; }
    // The two buffers, NowSystemData first, as the unfinished-run file keeps them.
    std::vector<SavedSystemData> GetSystemDataList() override;
    // Installs the two buffers read from the file and folds the second into the first. A list
    // that is not two buffers is set aside with a log line and the history starts clean.
    void SetSystemDataList(const std::vector<SavedSystemData>& list) override;

    bool IsConnecting() const { return m_isConnecting; }
    // A sync of unknown outcome waits to be sent again.
    bool HasKeptSync() const { return m_keptSync.has_value(); }
    bool IsChangeEquip() const { return m_isChangeEquip; }
    bool IsDungeonSyncError() const { return m_isDungeonSyncError; }
    int64_t StartTimestamp() const { return m_startTimestamp; }

    // Handlers of the logic events.
    void OnDropEquipmentOpened(VisualBossRewardData* iRewardData);
    void OnResourcesGained(UserWallet* wallet, ResourceType resourceType, double amount, int bonusRate,
                           std::optional<engine::Vector3> worldPt, bool isEnchantSkill);
    void OnItemsUsed(ICharacterInstance* character, int itemId, int amount);
    void OnBackgroundRewardCalculated(BackgroundRewardData* iBackgroundRewardData);
    void OnMultikillBonusGranted(IPlayer* player, int killCount, double coinAmount);
    void OnEquipped(ICharacterInstance* character, IUserEquipment* equipment, IUserEquipment* replacedEquipment);
    // Handlers of the server events.
    void OnConnectReserve(const std::string& iUrl);
    void OnConnectBackTitleError(int32_t iErrorCode, const std::string& iErrorMessage, const std::string& iTitle);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // The three texts of one sync and the nonce it was sent with (empty before it was sent).
    struct SyncTexts {
        std::string data;
        std::string check;
        std::string mission;
        std::string nonce;
    };

    // The buffer records go to: NextSystemData while a sync is in flight or one is kept.
    ActionHistorySystemData& Active();
    const ActionHistorySystemData& Active() const;
    FloorCountData& CurrentFloorCounts();
    SyncTexts BuildSyncTexts();
    void OnSyncSucceeded(const std::function<void()>& iSucceeded);
    void OnSyncFailed(int32_t code, SyncTexts sent, bool wasKept);
    void TellSyncListener(const SyncOutcome& outcome) const;
    void RunWaitingForPendingSyncs();
    void SaveInterruptDataIfAllowed();
    void SaveActionHistoryIfAllowed();
    bool MaySave() const;
    static int64_t ServerNow();
    static int32_t CurrentFloor();

    std::optional<std::array<ActionHistorySystemData, 2>> m_systemDataList;
    // The endpoints whose queuing does not trigger a sync.
    const std::array<std::string_view, 2> m_ignoreInterruptUrl{"Dungeon/Sync", "Dungeon/AdRewardLot"};
    bool m_isConnecting = false;
    bool m_isChangeEquip = false;
    bool m_isDungeonSyncError = false;
    int64_t m_startTimestamp = 0;
    // Success actions handed over while the sync in flight was already under way: they run
    // when it succeeds.
    std::vector<std::function<void()>> m_handedOverSucceeded;
    // The sync of unknown outcome, to be sent again as it was.
    std::optional<SyncTexts> m_keptSync;
    // Actions waiting until the syncs in flight or kept have been sent (SendPendingThen), and
    // whether a kept one failed again meanwhile (then they wait no longer).
    std::vector<std::function<void()>> m_waitingForPendingSyncs;
    bool m_pendingSyncFailed = false;
    SyncListener m_syncListener;
    // The server-event bus subscribed to, and the two subscriptions (ids are per bus).
    const Api::IEventBus* m_subscribedApiBus = nullptr;
    uint64_t m_connectReserveId = 0;
    uint64_t m_connectBackTitleErrorId = 0;
};

} // namespace GameLogic
