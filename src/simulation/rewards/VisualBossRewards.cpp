/*
 * Holds won boss equipment in a first-in, first-out queue and turns the front entry into an owned
 * weapon or armour on request. Entries come in through AddReward, which limits the queue and
 * announces the piece, or through EnqueueReward, which does neither. DequeueReward numbers and
 * dates the piece, stores it in the user's tables and then raises the events. The queue shares
 * ownership of its entries, so the raw pointers given to the event bus stay valid during the call.
 */
#include "simulation/rewards/VisualBossRewards.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/Log.h"
#include "engine/Time.h"
#include "gamedata/UserData.h"
#include "gamedata/user/items/ItemUtility.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "gameplay/Binder.h"
#include "gameplay/events/IEventBus.h"
#include "ui/Binder.h"

namespace GameLogic {
namespace {

// The device's local date-time as "yyyy/MM/dd HH:mm:ss", the form the date parser reads back.
std::string LocalNowText() {
    // Ticks are 100 ns units counted from year 1, so the epoch offset is taken off before
    // dividing; a part of a second is dropped. An offset of 864,000,000,000 ticks past the epoch
    // gives 86,400 seconds, printed as "1970/01/02 00:00:00".
    constexpr int64_t kTicksPerSecond = 10'000'000;
    constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    const int64_t seconds = (engine::Time::LocalNowTicks() - kUnixEpochTicks) / kTicksPerSecond;
    // The seconds are already local time; sys_seconds only serves to split them into date and
    // clock parts, and no time zone is applied.
    const std::chrono::sys_seconds when{std::chrono::seconds(seconds)};
    const auto day = std::chrono::floor<std::chrono::days>(when);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{when - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02u/%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

} // namespace

int VisualBossRewards::ReceivableCount() const {
    // Asked every frame; the bag's room is counted over every piece held, so not for nothing.
    if (m_stockRewardData.empty()) return 0;
    const double acceptable = ItemUtility::GetAmountAcceptable(KindInformation::Kind::Weapon, 0, StorageType::Bag);
    // A storage holding more than it may (a lowered capacity) takes nothing, not a negative count.
    const double receivable = std::min(static_cast<double>(Count()), acceptable);
    // With 30 queued and room for 12 this gives 12; with room for -3 it gives 0. Count() bounds
    // the value from above, so the cast to int cannot overflow.
    return receivable > 0 ? static_cast<int>(receivable) : 0;
}

void VisualBossRewards::AddReward(std::shared_ptr<RewardData> rewardData) {
    // The trimming loop also shrinks a queue that EnqueueReward filled past the limit: 103 entries
    // lose 4, and the new one makes 100.
    if (!rewardData) return;
    while (static_cast<int>(m_stockRewardData.size()) >= DATA_MAX) m_stockRewardData.pop_front();
    // Copied rather than moved, because the entry is still read below; it is queued before the
    // event, so listeners already find it in the count.
    m_stockRewardData.push_back(rewardData);
    const bool refreshImmediate = rewardData->EquipmentActionData.DropType == DungeonDropType::BackgroundReward;
    if (IEventBus* bus = Binder::EventBus()) bus->DropEquipmentStocked(rewardData.get(), refreshImmediate);
}

void VisualBossRewards::EnqueueReward(std::shared_ptr<RewardData> rewardData) {
    if (rewardData) m_stockRewardData.push_back(std::move(rewardData));
}

// Copies the pointers, oldest first: later queue changes do not alter the result, but the reward
// objects themselves are shared.
std::vector<std::shared_ptr<VisualBossRewards::RewardData>> VisualBossRewards::ToArray() const {
    return {m_stockRewardData.begin(), m_stockRewardData.end()};
}

void VisualBossRewards::OpenReward() {
    if (AppPlayerView::IReceiveEquipmentMenu* screen = AppPlayerView::Binder::ReceiveEquipmentMenu())
        screen->Transition(*this);
}

std::shared_ptr<IUserEquipment> VisualBossRewards::DequeueReward() {
    if (m_stockRewardData.empty()) return nullptr;
    std::shared_ptr<RewardData> entry = m_stockRewardData.front();
    // The entry is held by its own pointer here, so it outlives the pop and can still be passed to
    // DropEquipmentOpened at the end.
    std::shared_ptr<IUserEquipment> equipment = entry->UserEquipment;
    auto weapon = std::dynamic_pointer_cast<UserWeaponDefs::Data>(equipment);
    auto armor = std::dynamic_pointer_cast<UserArmorDefs::Data>(equipment);
    if (!weapon && !armor) {
        m_stockRewardData.pop_front(); // not a piece the tables hold: used up
        return nullptr;
    }
    // Everything the piece needs is checked before the pop and before a serial number is drawn, so
    // a failure here loses no reward and uses up no number.
    UserData* user = Binder::UserData();
    auto counter = user && user->UserEquipmentDropCounts ? user->UserEquipmentDropCounts->GetData() : nullptr;
    if (!counter || (weapon && !user->UserWeapons) || (armor && !user->UserArmors)) {
        // Without the serial counter the piece cannot be numbered; it stays queued.
        engine::Log::Error("DequeueReward: the user's equipment tables are not loaded; the reward stays queued");
        return nullptr;
    }
    m_stockRewardData.pop_front();
    if (weapon) {
        // Number and date are filled in before AddData, so the table receives a complete piece.
        weapon->DropCount = counter->GetWeaponDropCount();
        weapon->CreatedAt = LocalNowText();
        user->UserWeapons->AddData(weapon);
    } else {
        armor->DropCount = counter->GetArmorDropCount();
        armor->CreatedAt = LocalNowText();
        user->UserArmors->AddData(armor);
    }
    // Raised last, when the piece is in the user's table and gone from the queue.
    if (IEventBus* bus = Binder::EventBus()) {
        bus->EquipmentGained(equipment.get());
        bus->DropEquipmentOpened(entry.get());
    }
    return equipment;
}

} // namespace GameLogic
