/*
 * Estimates and pays what the hero would have earned while the application was away. Pausing or
 * quitting stores the clock's time; a later ReceiveReward call turns the stored time into elapsed
 * seconds and removes it, so one absence is paid once. The seconds become kills, coins and
 * equipment pieces by comparing the hero with one monster of the dungeon. Coins are granted
 * directly, while the pieces are rolled by the lottery system into the dungeon's boss rewards.
 */
#include "simulation/rewards/BackgroundRewardSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "app/context/Binder.h"
#include "app/storage/EncryptedPreferences.h"
#include "engine/Log.h"
#include "gamedata/ResourceType.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/EnemyParameter.h"
#include "gamedata/stats/IParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/ILotterySystem.h"
#include "gameplay/commands/run/CmdDungeonRestart.h"
#include "gameplay/commands/rewards/CmdGainResources.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/RunLookup.h"
#include "simulation/rewards/VisualBossRewards.h"

namespace GameLogic {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

int64_t GameTimeNow() {
    const App::IServerTime* clock = App::Binder::ServerTime();
    return clock ? clock->GameTime() : 0;
}

// A count of kills estimated in double precision, truncated into 0 .. the largest int.
int KillsOf(double estimate) {
    // NaN fails every ordered comparison, so it needs its own test. Both bounds must be settled
    // before the cast, because converting a double outside the range of int is undefined
    // behaviour.
    if (std::isnan(estimate) || estimate <= 0) return 0;
    if (estimate > static_cast<double>(kIntMax)) {
        engine::Log::Warning("kill count overflow");
        return kIntMax;
    }
    return static_cast<int>(estimate);
}

struct EstimateInputs {
    ActiveDungeon* dungeon;
    const IParameter* hero;
    std::shared_ptr<EnemyParameter> monster;
};

// Collects what an estimate needs, or nothing if any part is missing. The dungeon and hero
// pointers are borrowed, so the result is for immediate use and should not be stored.
std::optional<EstimateInputs> FindEstimateInputs() {
    ActiveDungeon* dungeon = RunLookup::Dungeon();
    const ICharacterInstance* hero = dungeon ? dungeon->PrimaryPlayerCharacter() : nullptr;
    const IParameter* heroStats = hero && hero->Character() ? hero->Character()->Parameter.get() : nullptr;
    std::shared_ptr<EnemyParameter> monster = dungeon ? dungeon->GetAttackSpeedFastestEnemyParameter() : nullptr;
    if (!heroStats || !monster) return std::nullopt;
    return EstimateInputs{dungeon, heroStats, std::move(monster)};
}

} // namespace

void BackgroundRewardSystem::StoreOfflineTime() {
    // Without a clock a time of 0 would pay for every second since 1970 on return.
    if (!App::Binder::ServerTime()) {
        engine::Log::Warning("BackgroundRewardSystem: no clock; the time of leaving is not kept");
        return;
    }
    Qv::EncryptedPreferences::SetString(KEY_OFFLINE_TIME, std::to_string(GameTimeNow()));
    Qv::EncryptedPreferences::Save();
}

// Coming back does not pay here; it only hands a restart command to the processor. Payment waits
// for a call to ReceiveReward.
void BackgroundRewardSystem::OnApplicationPause(bool paused) {
    if (paused) {
        StoreOfflineTime();
        return;
    }
    if (ICommandProcessor* processor = Binder::CommandProcessor())
        processor->execute(std::make_shared<CmdDungeonRestart>(false), 0.0f);
}

void BackgroundRewardSystem::OnApplicationQuit() { StoreOfflineTime(); }

void BackgroundRewardSystem::ReceiveReward() {
    // Without a clock the time away cannot be told; the stored time waits for one.
    if (!Binder::GameState() || !App::Binder::ServerTime()) return;
    const std::string stored = Qv::EncryptedPreferences::GetString(KEY_OFFLINE_TIME, "");
    int64_t leftAt = 0;
    const char* end = stored.data() + stored.size();
    // The whole text must be a number: for "120x" parsing stops at the x, ptr differs from end and
    // nothing is paid.
    const auto [ptr, ec] = std::from_chars(stored.data(), end, leftAt);
    // Not a number: left as it is.
    if (stored.empty() || ec != std::errc() || ptr != end) return;
    // Before the hero and the monsters exist the time away cannot be paid: it stays stored.
    if (!FindEstimateInputs()) {
        engine::Log::Warning("BackgroundRewardSystem: no hero or no monster to estimate the time away with");
        return;
    }
    // Removed before the payment, so a second call finds no stored time and cannot pay the same
    // absence again.
    Qv::EncryptedPreferences::DeleteKey(KEY_OFFLINE_TIME);
    Qv::EncryptedPreferences::Save();
    // On the low 32 bits, as the time was always kept; a clock that went back gives 0.
    const auto elapsed = static_cast<int32_t>(static_cast<uint32_t>(GameTimeNow()) - static_cast<uint32_t>(leftAt));
    ReceiveReward(std::clamp(elapsed, 0, kIntMax));
}

// With a hero of 50 damage per second and 1000 life against a monster of 10 and 100, the rates are
// 0.5 and 0.01, or about 5 kills a second. Over 3600 seconds the cap of one kill a minute leaves
// 60 kills, and a coin drop of 12.7 counts as 12, giving 720 coins.
BackgroundRewardData BackgroundRewardSystem::CalculateReward(const IParameter& hero, const IParameter& monster,
                                                             int seconds) {
    const double heroRate = hero.GetDamagePerSecond() / monster.GetMaxLife();
    const double monsterRate = monster.GetDamagePerSecond() / hero.GetMaxLife();
    // A monster that deals no damage makes the ratio infinite; KillsOf then gives the largest int,
    // and the cap below still holds.
    const int kills = KillsOf(static_cast<double>(seconds) * (heroRate / monsterRate * 0.1));
    const double coin = std::floor(monster.GetDropCoin());
    BackgroundRewardData data;
    data.KillEnemyCount = std::min(seconds / 60, kills);
    data.DropCoinAmount = data.KillEnemyCount * coin;
    // A piece takes 60 counted kills, so with one kill a minute at most one piece is earned per
    // hour.
    data.DropEquipmentAmount = std::min(seconds / 600, data.KillEnemyCount / 60);
    data.ElapsedSeconds = seconds;
    return data;
}

void BackgroundRewardSystem::ReceiveReward(int iSecond) {
    const std::optional<EstimateInputs> inputs = FindEstimateInputs();
    if (!inputs) {
        engine::Log::Warning("BackgroundRewardSystem: no hero or no monster to estimate the time away with");
        return;
    }
    ActiveDungeon* dungeon = inputs->dungeon;
    m_reward = CalculateReward(*inputs->hero, *inputs->monster, iSecond);
    if (m_reward.KillEnemyCount <= 0) return;

    CmdGainResources::ExecuteStatic(ResourceType::Coin, m_reward.DropCoinAmount, 0.0, std::nullopt, false);
    const auto group = dungeon->GetRandomRareEnemyGroupData();
    // A full reward list leaves no room, and the loop below then awards nothing.
    const int room = VisualBossRewards::DATA_MAX - dungeon->VisualBossReward().Count();
    const int pieces = std::min(m_reward.DropEquipmentAmount, room);
    if (ILotterySystem* lottery = Binder::LotterySystem())
        for (int i = 0; i < pieces; ++i)
            lottery->AwardBossRewards(dungeon, group.get(), DungeonDropType::BackgroundReward);
    // Listeners get a pointer to the member, not a copy; the next estimate overwrites what it
    // points to.
    if (IEventBus* bus = Binder::EventBus()) bus->BackgroundRewardCalculated(&m_reward);
}

} // namespace GameLogic
