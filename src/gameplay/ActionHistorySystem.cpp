/*
 * Counts what happens in a run and sends it to the server, so that each record goes out and is
 * cleared together with the sync that carried it. Event handlers and KillCount write into the
 * buffer chosen by Active(), which switches to the second buffer while a sync is in flight or
 * kept. ApiRequest turns the first buffer into three texts; the reply then ends in
 * OnSyncSucceeded, which drops the sent records, or in OnSyncFailed, which folds the buffers
 * together or keeps the texts for an exact repeat. Update drives the timed sync and releases the
 * actions waiting in SendPendingThen. Saving goes through the unfinished-run store and stops once
 * the server has rejected the run's data.
 */
#include "gameplay/ActionHistorySystem.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/config/ConfigApi.h"
#include "app/context/Binder.h"
#include "app/context/ILoginSystem.h"
#include "app/context/IServerTime.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "gamedata/records/BackgroundRewardData.h"
#include "gamedata/records/RunRecordJson.h"
#include "gamedata/UserData.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/IParameter.h"
#include "gamedata/stats/UnitParameter.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "gameplay/Binder.h"
#include "gameplay/CurrentRun.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"
#include "gameplay/records/VisualBossRewardData.h"
#include "gameplay/events/IEventBus.h"
#include "server/Binder.h"
#include "server/IEventBus.h"
#include "server/api/dungeon/DungeonResponseCheck.h"
#include "server/api/dungeon/DungeonSyncApi.h"
#include "server/api/connector/eErrorCode.h"
#include "ui/IAdsSystem.h"

namespace GameLogic {
namespace {

// The only item whose use the history records (the recovery medicine).
constexpr int kRecordedItemId = 1;

// Finds the entry or creates it, with the fill callback writing the key into the record itself,
// because the records are later copied out as plain lists without their map keys. The second
// lookup is needed because the new record has been moved into the map, so a reference to the local
// would dangle.
template <class V, class Fill> V& EntryFor(App::OrderedDict<int32_t, V>& map, int32_t key, Fill fill) {
    if (V* held = map.TryGet(key)) return *held;
    V fresh{};
    fill(fresh, key);
    map.add(key, std::move(fresh));
    return *map.TryGet(key);
}

// Adds every counter but leaves Floor alone: Merge has already fetched the target by the same
// floor number. A counter added to FloorCountData needs a line here too, or folding the buffers
// loses it.
void AddCounts(ActionHistoryData::FloorCountData& into, const ActionHistoryData::FloorCountData& from) {
    into.EnemyCount += from.EnemyCount;
    into.RareEnemyCount += from.RareEnemyCount;
    into.BossCount += from.BossCount;
    into.EliteBossCount += from.EliteBossCount;
    into.BackgroundEnemyCount += from.BackgroundEnemyCount;
    into.MultiKillCount += from.MultiKillCount;
    into.EffectBonusCount += from.EffectBonusCount;
    into.AdRewardEnemyCount += from.AdRewardEnemyCount;
    into.EffectCoinBonusCount += from.EffectCoinBonusCount;
}

// Walks from the active dungeon to the hero's parameters and gives 0 as soon as a link is missing,
// or when the parameters are not a UnitParameter.
double HeroTotalExp() {
    const IActiveDungeon* dungeon = CurrentRun::Dungeon();
    const ICharacterInstance* hero = dungeon ? dungeon->PrimaryPlayerCharacter() : nullptr;
    const Character* prototype = hero ? hero->Character() : nullptr;
    const auto* unit = prototype ? dynamic_cast<const UnitParameter*>(prototype->Parameter.get()) : nullptr;
    return unit ? unit->GetTotalExp() : 0.0;
}

// A time-out or a broken transfer (an unreadable reply fails as one): the server may have taken
// the sync. Any other code is the server's own answer, and it took nothing.
bool IsOutcomeUnknown(int32_t code) {
    return code == Api::ToCode(Api::eErrorCode::TIMEOUT) || code == Api::ToCode(Api::eErrorCode::NETWORK);
}

// Gives 0 when there is no user or no wallet, so a sync can still be built then.
double WalletCoin() {
    const UserData* user = Binder::UserData();
    return user && user->UserWallets ? user->UserWallets->GetResourceAmount(ResourceType::Coin) : 0.0;
}

} // namespace

// ---- one buffer ----

ActionHistorySystem::FloorCountData& ActionHistorySystem::ActionHistorySystemData::GetKillCountData(int32_t floor) {
    return EntryFor(KillCountData, floor, [](FloorCountData& d, int32_t f) { d.Floor = f; });
}

ActionHistorySystem::CountData& ActionHistorySystem::ActionHistorySystemData::GetEnemyDefeatCountData(int32_t enemyId) {
    return EntryFor(NormalEnemyDefeatCountData, enemyId, [](CountData& d, int32_t id) { d.EnemyId = id; });
}

ActionHistorySystem::CountData& ActionHistorySystem::ActionHistorySystemData::GetRareEnemyDefeatCountData(
    int32_t enemyId) {
    return EntryFor(RareEnemyDefeatCountData, enemyId, [](CountData& d, int32_t id) { d.EnemyId = id; });
}

// Records and maps must be emptied together. The counter lists in the records are rebuilt from the
// maps, so counts left in a map would come back with the next write. Numbering of equipment events
// starts again at 1.
void ActionHistorySystem::ActionHistorySystemData::Clear() {
    DungeonHistoryData.Clear();
    ActionHistoryData.Clear();
    MissionHistoryData.Clear();
    ActionCount = 1;
    KillCountData.clear();
    NormalEnemyDefeatCountData.clear();
    RareEnemyDefeatCountData.clear();
}

// The defeat maps are not asked because KillCount makes the floor entry before it touches them, so
// a kill already shows in KillCountData. An entry whose counts are all 0 still counts as data,
// which is why handlers avoid creating one for nothing.
bool ActionHistorySystem::ActionHistorySystemData::HaveData() const {
    return DungeonHistoryData.HaveData() || ActionHistoryData.HaveData() || !KillCountData.empty();
}

// The other buffer is left as it was, so callers clear it straight afterwards; otherwise the next
// fold would add the same counts again.
void ActionHistorySystem::ActionHistorySystemData::Merge(const ActionHistorySystemData& other) {
    DungeonHistoryData.Merge(other.DungeonHistoryData);
    ActionHistoryData.Merge(other.ActionHistoryData);
    MissionHistoryData.Merge(other.MissionHistoryData);
    ActionCount = other.ActionCount;
    // A floor known to both buffers is summed and one known only to the other is created first: 4
    // kills here and 2 there on floor 3 give 6.
    for (const auto& [floor, counts] : other.KillCountData) AddCounts(GetKillCountData(floor), counts);
    for (const auto& [id, count] : other.NormalEnemyDefeatCountData) GetEnemyDefeatCountData(id).Count += count.Count;
    for (const auto& [id, count] : other.RareEnemyDefeatCountData) GetRareEnemyDefeatCountData(id).Count += count.Count;
}

void ActionHistorySystem::ActionHistorySystemData::ApplyKillCountData() {
    // Replaces the list instead of appending to it, so a buffer written several times, for a save
    // and then for a sync, does not count its kills twice.
    ActionHistoryData.KillCountData.FloorCountDatas = KillCountData.Values;
}

void ActionHistorySystem::ActionHistorySystemData::ApplyDefeatCountData() {
    MissionHistoryData.DefeatData.NormalEnemies = NormalEnemyDefeatCountData.Values;
    MissionHistoryData.DefeatData.RareEnemies = RareEnemyDefeatCountData.Values;
}

// Not const, because it first refreshes the counter lists inside the live records. Kills per floor
// survive a restart this way, while the mission record with its defeats per enemy is not part of
// the saved form.
ActionHistorySystem::SavedSystemData ActionHistorySystem::ActionHistorySystemData::ToSaved() {
    ApplyKillCountData();
    ApplyDefeatCountData();
    SavedSystemData saved;
    saved.DungeonHistoryData = DungeonHistoryData;
    saved.ActionHistoryData = ActionHistoryData;
    saved.ActionCount = ActionCount;
    return saved;
}

ActionHistorySystem::ActionHistorySystemData ActionHistorySystem::ActionHistorySystemData::FromSaved(
    const SavedSystemData& saved) {
    ActionHistorySystemData buffer;
    buffer.DungeonHistoryData = saved.DungeonHistoryData;
    buffer.ActionHistoryData = saved.ActionHistoryData;
    buffer.ActionCount = saved.ActionCount;
    for (const FloorCountData& floor : buffer.ActionHistoryData.KillCountData.FloorCountDatas)
        buffer.KillCountData.set(floor.Floor, floor);
    // From here on the map alone holds the floor counters; ApplyKillCountData refills the list
    // before the next write.
    buffer.ActionHistoryData.KillCountData.FloorCountDatas.clear();
    return buffer;
}

// ---- the system ----

ActionHistorySystem::ActionHistorySystem() = default;
ActionHistorySystem::~ActionHistorySystem() = default;

// Starting the interval here puts the first timed sync a full 300 seconds after the component
// wakes, not in its first Update.
void ActionHistorySystem::Awake() { m_startTimestamp = ServerNow(); }

// Either bus may be absent, and its subscriptions are then skipped. Each subscription made here
// needs its counterpart in OnDisable, or the bus would go on calling a component that is disabled
// or gone.
void ActionHistorySystem::OnEnable() {
    if (IEventBus* bus = Binder::EventBus()) {
        bus->SubscribeDropEquipmentOpened(
            Events::DropEquipmentOpened::Bind<&ActionHistorySystem::OnDropEquipmentOpened>(this));
        bus->SubscribeResourcesGained(Events::ResourcesGained::Bind<&ActionHistorySystem::OnResourcesGained>(this));
        bus->SubscribeItemsUsed(Events::ItemsUsed::Bind<&ActionHistorySystem::OnItemsUsed>(this));
        bus->SubscribeBackgroundRewardCalculated(
            Events::BackgroundRewardCalculated::Bind<&ActionHistorySystem::OnBackgroundRewardCalculated>(this));
        bus->SubscribeMultikillBonusGranted(
            Events::MultikillBonusGranted::Bind<&ActionHistorySystem::OnMultikillBonusGranted>(this));
        bus->SubscribeEquipped(Events::Equipped::Bind<&ActionHistorySystem::OnEquipped>(this));
    }
    if (Api::IEventBus* apiBus = Api::Binder::EventBus()) {
        m_subscribedApiBus = apiBus;
        m_connectReserveId =
            apiBus->OnConnectReserve().Subscribe([this](const std::string& url) { OnConnectReserve(url); });
        m_connectBackTitleErrorId = apiBus->OnConnectBackTitleError().Subscribe(
            [this](int32_t code, const std::string& message, const std::string& title) {
                OnConnectBackTitleError(code, message, title);
            });
    }
}

// The logic events are unsubscribed by binding the same method and object again, the server events
// by their stored ids. A sync in flight is not cancelled: its reply still reaches this object as
// long as the component exists.
void ActionHistorySystem::OnDisable() {
    if (IEventBus* bus = Binder::EventBus()) {
        bus->UnsubscribeDropEquipmentOpened(
            Events::DropEquipmentOpened::Bind<&ActionHistorySystem::OnDropEquipmentOpened>(this));
        bus->UnsubscribeResourcesGained(Events::ResourcesGained::Bind<&ActionHistorySystem::OnResourcesGained>(this));
        bus->UnsubscribeItemsUsed(Events::ItemsUsed::Bind<&ActionHistorySystem::OnItemsUsed>(this));
        bus->UnsubscribeBackgroundRewardCalculated(
            Events::BackgroundRewardCalculated::Bind<&ActionHistorySystem::OnBackgroundRewardCalculated>(this));
        bus->UnsubscribeMultikillBonusGranted(
            Events::MultikillBonusGranted::Bind<&ActionHistorySystem::OnMultikillBonusGranted>(this));
        bus->UnsubscribeEquipped(Events::Equipped::Bind<&ActionHistorySystem::OnEquipped>(this));
    }
    // Only from the bus subscribed to, while it is still the registered one (ids are per bus).
    Api::IEventBus* apiBus = Api::Binder::EventBus();
    if (apiBus && apiBus == m_subscribedApiBus) {
        apiBus->OnConnectReserve().Unsubscribe(m_connectReserveId);
        apiBus->OnConnectBackTitleError().Unsubscribe(m_connectBackTitleErrorId);
    }
    // With the bus and the ids forgotten, a further OnDisable without an OnEnable between them
    // finds nothing to unsubscribe.
    m_subscribedApiBus = nullptr;
    m_connectReserveId = m_connectBackTitleErrorId = 0;
}

// The order is part of the saved format: SetSystemDataList reads index 0 as the sent-first buffer
// and index 1 as the one beside it.
std::vector<ActionHistorySystem::SavedSystemData> ActionHistorySystem::GetSystemDataList() {
    return {NowSystemData().ToSaved(), NextSystemData().ToSaved()};
}

std::array<ActionHistorySystem::ActionHistorySystemData, 2>& ActionHistorySystem::SystemDataList() {
    // Assigned rather than emplaced: clang judged the nested record not default-constructible
    // while the class was still incomplete.
    if (!m_systemDataList) m_systemDataList = std::array<ActionHistorySystemData, 2>{};
    return *m_systemDataList;
}

void ActionHistorySystem::SetSystemDataList(const std::vector<SavedSystemData>& list) {
    if (list.size() != 2) {
        engine::Log::Error("ActionHistorySystem: the saved history holds " + std::to_string(list.size()) +
                           " buffers, not 2; it is set aside and the history starts clean");
        return;
    }
    SystemDataList() = {ActionHistorySystemData::FromSaved(list[0]), ActionHistorySystemData::FromSaved(list[1])};
    // The request kept by another life of the app is gone: its records are folded back.
    m_keptSync.reset();
    // Both halves can go out in one sync now: 5 kills on floor 2 in the first buffer and 3 in the
    // second become 8. Clearing the second afterwards keeps those 3 from being added again when
    // the next sync ends.
    NowSystemData().Merge(NextSystemData());
    NextSystemData().Clear();
}

ActionHistorySystem::ActionHistorySystemData& ActionHistorySystem::Active() {
    // A kept sync holds NowSystemData's records as they were sent: newer ones wait beside them.
    return m_isConnecting || m_keptSync ? NextSystemData() : NowSystemData();
}

const ActionHistorySystem::ActionHistorySystemData& ActionHistorySystem::Active() const {
    // The buffers are made on first access, which changes the object even for a reader such as
    // CanApiRequest, so the const form borrows the other one.
    return const_cast<ActionHistorySystem*>(this)->Active();
}

// Without a run or an active dungeon the floor is 0, and whatever is counted then collects under a
// floor 0 entry.
int32_t ActionHistorySystem::CurrentFloor() {
    const GameState* state = Binder::GameState();
    return state && state->ActiveDungeon ? state->ActiveDungeon->Floor() : 0;
}

// Buffer and floor are both chosen at the moment of the call. Fetch the reference anew for each
// event, since a sync that starts or ends moves recording to the other buffer.
ActionHistorySystem::FloorCountData& ActionHistorySystem::CurrentFloorCounts() {
    return Active().GetKillCountData(CurrentFloor());
}

// Gives 0 while no server clock is registered.
int64_t ActionHistorySystem::ServerNow() {
    const App::IServerTime* clock = App::Binder::ServerTime();
    return clock ? clock->GameTime() : 0;
}

// A kept sync or a change of equipment is reason enough to send, even with no new records.
// Otherwise the buffer now being filled decides, which during a sync is the second one.
bool ActionHistorySystem::CanApiRequest() const { return m_keptSync || m_isChangeEquip || Active().HaveData(); }

void ActionHistorySystem::ApiRequest(bool iIsShowConnecting, std::function<void()> iSucceeded) {
    if (m_isConnecting) {
        // Handed over to the sync in flight rather than lost: a caller continuing only on
        // success (the restart's offline reward) must not wait for ever.
        if (iSucceeded) m_handedOverSucceeded.push_back(std::move(iSucceeded));
        return;
    }
    // With nothing to send, the success action is dropped without being called. A caller that must
    // go on in any case has to ask CanApiRequest first.
    if (!CanApiRequest()) return;
    App::ILoginSystem* login = App::Binder::LoginSystem();
    const bool canLogin = login && login->CanLogin();
    // Taken at the start of an attempt, whatever its result: a sync started at 1000 makes the next
    // timed one due at 1300, even if it fails at once.
    m_startTimestamp = ServerNow();

    // A kept sync goes first, exactly as it was sent; the newer records wait for the next one.
    const bool wasKept = m_keptSync.has_value();
    SyncTexts texts = wasKept ? std::move(*m_keptSync) : BuildSyncTexts();
    // Moving the texts out leaves the optional still holding a value, so it is emptied explicitly.
    // OnSyncFailed puts them back if this repeat fails too.
    m_keptSync.reset();

    // The run may end (and this component go) before the reply comes.
    const engine::Ref<ActionHistorySystem> self(this);
    // The texts are read here and their nonce on the next line, before they are moved into the
    // failure action below. The connecting display is also asked for when a login request will
    // follow.
    Api::DungeonSyncApi api(texts.data, texts.check, texts.mission, iIsShowConnecting || canLogin);
    // Empty for a newly built sync. A repeat carries the nonce of its first attempt, by which the
    // server can recognise it.
    api.GetConnectData()->Nonce = texts.nonce;
    // Weak: the request holds its own actions.
    const std::weak_ptr<Api::ConnectData> request = api.GetConnectData();
    api.SetSucceededAction([self, succeeded = std::move(iSucceeded)](const std::shared_ptr<Api::Response>&) {
        if (ActionHistorySystem* system = self.Get()) system->OnSyncSucceeded(succeeded);
    });
    // Mutable because the texts are moved out when the action runs, so it can deliver them only
    // once. If the sync succeeds they are simply dropped with the request.
    api.SetFailedAction([self, request, texts = std::move(texts), wasKept](int32_t code) mutable {
        ActionHistorySystem* system = self.Get();
        if (!system) return;
        // The nonce it went out with, if it went out.
        if (const auto sent = request.lock(); sent && texts.nonce.empty()) texts.nonce = sent->Nonce;
        system->OnSyncFailed(code, std::move(texts), wasKept);
    });
    api.Request();
    m_isConnecting = true;
    // Asked for after the sync, so that the run's records are requested first.
    if (canLogin) login->ApiRequest();
}

// Works on the first buffer, which is also the one being filled, since ApiRequest comes here only
// with no sync in flight or kept. Drops, losses and kills have been gathered since the last sync,
// whereas experience, floor, coin and equipment are overwritten with their values of this moment.
ActionHistorySystem::SyncTexts ActionHistorySystem::BuildSyncTexts() {
    ActionHistorySystemData& now = NowSystemData();
    // Floor and coin are read once and used in both the dungeon and the mission record, so the two
    // texts of one sync agree.
    const int32_t floor = CurrentFloor();
    const double coin = WalletCoin();
    const UserData* user = Binder::UserData();
    DungeonHistoryData& dungeon = now.DungeonHistoryData;
    dungeon.Drop.EquipmentDropCount =
        user && user->UserEquipmentDropCounts ? user->UserEquipmentDropCounts->GetData() : nullptr;
    dungeon.UnitExp = HeroTotalExp();
    dungeon.Floor = floor;
    dungeon.DungeonEquipment = user ? user->GetUserDungeonEquipment() : nullptr;
    dungeon.Coin = coin;
    SyncTexts texts;
    texts.data = RunRecordJson::Write(dungeon);
    // The lists must be refreshed before the record is written, or the text would carry the counts
    // of an earlier write. The same holds for the defeat counts below.
    now.ApplyKillCountData();
    texts.check = RunRecordJson::Write(now.ActionHistoryData);
    now.ApplyDefeatCountData();
    now.MissionHistoryData.OtherData.Floor = floor;
    now.MissionHistoryData.OtherData.Coin = coin;
    texts.mission = RunRecordJson::Write(now.MissionHistoryData);
    return texts;
}

void ActionHistorySystem::OnSyncSucceeded(const std::function<void()>& iSucceeded) {
    // Reset before any callback runs, so that an action which calls ApiRequest starts a new sync
    // instead of handing itself over to the finished one.
    m_isConnecting = false;
    m_isChangeEquip = false;
    // The first buffer holds exactly what was sent. With 10 kills sent and 2 recorded meanwhile,
    // it goes to 0, takes the 2 from the second buffer, and the second is emptied.
    NowSystemData().Clear();
    NowSystemData().Merge(NextSystemData());
    NextSystemData().Clear();
    // The save keeps its floor-start tables (a resumed run plays the floor again from its
    // start), but not the records the server has just taken: a resumed run would send them again.
    SaveActionHistoryIfAllowed();
    // Moved to a local first, because an action may start another sync and a later caller may then
    // hand over actions of its own, which belong to that sync and not to this loop.
    std::vector<std::function<void()>> handedOver = std::move(m_handedOverSucceeded);
    m_handedOverSucceeded.clear();
    TellSyncListener({true, 0, false});
    if (iSucceeded) iSucceeded();
    for (const auto& action : handedOver) action();
}

void ActionHistorySystem::OnSyncFailed(int32_t code, SyncTexts sent, bool wasKept) {
    m_isConnecting = false;
    // A kept sync stays kept whatever answer its repeat gets: its first attempt may have been
    // taken, and only its own nonce keeps the server from counting it twice. A run whose data
    // the server rejected has nothing left to send.
    const bool keep = (IsOutcomeUnknown(code) || wasKept) && !m_isDungeonSyncError;
    // When the sync is kept, both buffers stay apart: the first still holds the sent records,
    // which a successful repeat clears, and the second goes on collecting. Otherwise they are
    // joined, so 10 refused kills and 2 newer ones go out as 12 next time.
    if (keep) {
        m_keptSync = std::move(sent);
    } else {
        NowSystemData().Merge(NextSystemData());
        NextSystemData().Clear();
    }
    // As for the request's own action, a failure calls no success action.
    m_handedOverSucceeded.clear();
    // A repeat that failed again: whoever waits for it waits no longer.
    if (wasKept && !m_waitingForPendingSyncs.empty()) m_pendingSyncFailed = true;
    TellSyncListener({false, code, keep});
}

void ActionHistorySystem::TellSyncListener(const SyncOutcome& outcome) const {
    if (m_syncListener) m_syncListener(outcome);
}

// The action may run before this returns, when no sync is in flight or kept. An empty action with
// nobody else waiting does nothing and does not send a kept sync.
void ActionHistorySystem::SendPendingThen(std::function<void()> iThen) {
    if (iThen) m_waitingForPendingSyncs.push_back(std::move(iThen));
    RunWaitingForPendingSyncs();
}

// Called by SendPendingThen and by every Update. After a time-out the first pass repeats the kept
// sync and returns; once the reply is in, a later pass runs the waiting actions. If the repeat
// failed as well they run all the same and the sync stays kept, so waiters are held up by one
// repeat at most.
void ActionHistorySystem::RunWaitingForPendingSyncs() {
    if (m_waitingForPendingSyncs.empty() || m_isConnecting) return;
    if (m_keptSync && !m_pendingSyncFailed) {
        ApiRequest(true, nullptr);
        if (m_isConnecting) return;
    }
    // Run from here, never from a sync's own action: a request they queue while that sync is
    // still the connector's head would be taken for its duplicate.
    std::vector<std::function<void()>> waiting = std::move(m_waitingForPendingSyncs);
    // The member is emptied before the actions run, so one that calls SendPendingThen again queues
    // into a fresh list. Resetting the flag gives those later waiters a repeat of their own.
    m_waitingForPendingSyncs.clear();
    m_pendingSyncFailed = false;
    for (const auto& action : waiting) action();
}

void ActionHistorySystem::KillCount(ICharacterInstance* iTarget) {
    if (!iTarget || iTarget->IsPlayerCharacter()) return;
    ActionHistorySystemData& buffer = Active();
    FloorCountData& floor = buffer.GetKillCountData(CurrentFloor());
    const Character* prototype = iTarget->Character();
    const int32_t enemyId = prototype && prototype->Parameter ? prototype->Parameter->GetId() : 0;
    // A target is counted once, under the first kind it answers to, so the order of these tests
    // matters. Bosses raise only the floor's counter; rare and ordinary enemies are also counted
    // by id, with id 0 when the target has no parameters.
    if (iTarget->IsEliteBoss()) {
        ++floor.EliteBossCount;
    } else if (iTarget->IsBoss()) {
        ++floor.BossCount;
    } else if (iTarget->IsRareEnemy()) {
        ++floor.RareEnemyCount;
        ++buffer.GetRareEnemyDefeatCountData(enemyId).Count;
    } else {
        ++floor.EnemyCount;
        ++buffer.GetEnemyDefeatCountData(enemyId).Count;
    }
}

// The kept sync has to go as well, or the discarded records would still be sent with its repeat.
// The flags and the waiting actions are left alone.
void ActionHistorySystem::Clear() {
    NowSystemData().Clear();
    NextSystemData().Clear();
    m_keptSync.reset();
}

// Credits the number the advertisement controller gives, or 10 kills when there is no
// advertisement service or controller.
void ActionHistorySystem::AddAdRewardEnemyCount() {
    AppPlayerView::IAdsSystem* ads = App::Binder::AdsSystem();
    const AppPlayerView::IDungeonAdsController* controller = ads ? ads->DungeonAdsController() : nullptr;
    CurrentFloorCounts().AdRewardEnemyCount +=
        controller ? controller->KillCountForNotWatchingReward() : DEFAULT_AD_REWARD_KILL_COUNT;
}

// One opened piece is entered in three records: the dungeon's drops, the mission's drops and the
// numbered action list. Equipment that is neither weapon nor armor is ignored and uses up no
// number.
void ActionHistorySystem::OnDropEquipmentOpened(VisualBossRewardData* iRewardData) {
    if (!iRewardData) return;
    ActionHistorySystemData& buffer = Active();
    if (auto weapon = std::dynamic_pointer_cast<UserWeapon::Data>(iRewardData->UserEquipment)) {
        buffer.DungeonHistoryData.Drop.Weapon.push_back(weapon);
        buffer.MissionHistoryData.DropData.Weapons.push_back(weapon);
        WeaponActionData action;
        action.Copy(iRewardData->EquipmentActionData);
        // Weapons and armor draw on the same counter, so their order can be told across the two
        // lists: a weapon, an armor and a weapon get 1, 2 and 3. Number and equipment are set
        // after Copy, so these values stand.
        action.ActionCount = buffer.ActionCount++;
        action.UserWeaponData = weapon;
        buffer.ActionHistoryData.DropData.Weapons.push_back(std::move(action));
    } else if (auto armor = std::dynamic_pointer_cast<UserArmor::Data>(iRewardData->UserEquipment)) {
        buffer.DungeonHistoryData.Drop.Armor.push_back(armor);
        buffer.MissionHistoryData.DropData.Armors.push_back(armor);
        ArmorActionData action;
        action.Copy(iRewardData->EquipmentActionData);
        action.ActionCount = buffer.ActionCount++;
        action.UserArmorData = armor;
        buffer.ActionHistoryData.DropData.Armors.push_back(std::move(action));
    }
}

void ActionHistorySystem::OnResourcesGained(UserWallet*, ResourceType, double, int bonusRate,
                                            std::optional<engine::Vector3>, bool isEnchantSkill) {
    // Leaving early matters: fetching the floor counters would create an empty entry, and HaveData
    // would take it as something to send.
    if (!isEnchantSkill && bonusRate <= 0) return;
    FloorCountData& floor = CurrentFloorCounts();
    // The two counters are independent and differ in kind. A gain through the skill with a bonus
    // rate of 20 adds 1 to the first and 20 to the second.
    if (isEnchantSkill) ++floor.EffectBonusCount;
    if (bonusRate > 0) floor.EffectCoinBonusCount += bonusRate;
}

void ActionHistorySystem::OnItemsUsed(ICharacterInstance*, int itemId, int amount) {
    if (itemId != kRecordedItemId) return;
    ActionHistorySystemData& buffer = Active();
    auto& lost = buffer.DungeonHistoryData.Lost.Item;
    auto held = std::find_if(lost.begin(), lost.end(),
                             [&](const DungeonHistoryData::ItemData& d) { return d.ItemId == itemId; });
    // The first use inserts an entry of 0 and the amount is added below, so new and known items
    // share one path: using 1 and then 2 gives 3. The mission record is kept the same way.
    if (held == lost.end()) held = lost.insert(lost.end(), DungeonHistoryData::ItemData{itemId, 0});
    held->Amount += amount;
    auto& used = buffer.MissionHistoryData.UseItemData;
    auto entry = std::find_if(used.begin(), used.end(),
                              [&](const MissionHistoryData::UsedItemData& d) { return d.ItemId == itemId; });
    if (entry == used.end()) entry = used.insert(used.end(), MissionHistoryData::UsedItemData{itemId, 0});
    entry->Count += amount;
}

void ActionHistorySystem::OnBackgroundRewardCalculated(BackgroundRewardData* iBackgroundRewardData) {
    if (iBackgroundRewardData) CurrentFloorCounts().BackgroundEnemyCount += iBackgroundRewardData->KillEnemyCount;
}

void ActionHistorySystem::OnMultikillBonusGranted(IPlayer*, int killCount, double) {
    // Adds up the kills, not the bonuses: bonuses for 5 and 8 kills raise the counter by 13.
    CurrentFloorCounts().MultiKillCount += killCount;
}

// Nothing about the equipment is recorded; the flag alone makes CanApiRequest true, and
// BuildSyncTexts reads the equipment worn when the sync is built.
void ActionHistorySystem::OnEquipped(ICharacterInstance*, IUserEquipment*, IUserEquipment*) { m_isChangeEquip = true; }

// Puts a sync ahead of other requests. The ignored endpoints include the sync itself, which would
// otherwise ask for another sync each time it is queued. They are stored as paths, so each is
// expanded to a full URL before the comparison.
void ActionHistorySystem::OnConnectReserve(const std::string& iUrl) {
    for (std::string_view path : m_ignoreInterruptUrl)
        if (iUrl == App::ConfigApi::CreateUrl(path)) return;
    ApiRequest(true, nullptr);
}

void ActionHistorySystem::OnConnectBackTitleError(int32_t iErrorCode, const std::string&, const std::string&) {
    IDungeonInterruptSystem* store = Binder::DungeonInterruptSystem();
    // For rejected run data the saved file and the live records are both dropped. The flag then
    // stops MaySave from allowing a new file and OnSyncFailed from keeping the sync; nothing in
    // this class sets it back. After other errors the run is saved so that it can be resumed.
    if (Api::DungeonResponseCheck::IsDungeonDataError(iErrorCode)) {
        if (store) store->DeleteDungeonInterruptData();
        Clear();
        m_isDungeonSyncError = true;
    } else if (store) {
        store->SaveDungeonInterruptData();
    }
}

// When the interval is over but nothing is recorded, ApiRequest leaves the start time alone. With
// a start at 1000 and the first kill at 1420, the sync therefore goes out on the next Update and
// not at 1600.
void ActionHistorySystem::Update() {
    // A server clock earlier than the last start sends nothing.
    if (ServerNow() - m_startTimestamp >= INTERVAL_API_REQUEST) ApiRequest(false, nullptr);
    RunWaitingForPendingSyncs();
}

void ActionHistorySystem::OnApplicationPause(bool paused) {
    if (paused) SaveInterruptDataIfAllowed();
}

void ActionHistorySystem::OnApplicationQuit() { SaveInterruptDataIfAllowed(); }

// A save needs a run with a player in it, and is refused after the server has rejected the run's
// data, so the deleted file is not written again.
bool ActionHistorySystem::MaySave() const {
    const GameState* state = Binder::GameState();
    return state && state->Player && !m_isDungeonSyncError;
}

void ActionHistorySystem::SaveInterruptDataIfAllowed() {
    if (!MaySave()) return;
    if (IDungeonInterruptSystem* store = Binder::DungeonInterruptSystem()) store->SaveDungeonInterruptData();
}

// Updates only the history part of the file, unlike the full save made on pause or quit.
void ActionHistorySystem::SaveActionHistoryIfAllowed() {
    if (!MaySave()) return;
    if (IDungeonInterruptSystem* store = Binder::DungeonInterruptSystem()) store->SaveActionHistory();
}

} // namespace GameLogic
