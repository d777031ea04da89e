#pragma once
#include <cstdint>
#include <string_view>

#include "app/storage/PreferenceKeys.h"
#include "engine/Component.h"
#include "gamedata/records/BackgroundRewardData.h"
#include "gameplay/systems/IBackgroundRewardSystem.h"

namespace GameLogic {

class IParameter;

// Pays for the time the application was away during a run: the time of leaving is kept in the
// encrypted preferences; on return the hero is taken to have killed, at most once a minute,
// what it would have, for their coins and a share of equipment drops.
class BackgroundRewardSystem final : public engine::Component, public IBackgroundRewardSystem {
public:
    static constexpr std::string_view KEY_OFFLINE_TIME = Qv::PreferenceKeys::TORVA_OFFLINE_TIME;

    void ReceiveReward() override;
    void ReceiveReward(int iSecond) override;

    // The estimate for a hero against the dungeon's fastest-attacking monster.
    static BackgroundRewardData CalculateReward(const IParameter& hero, const IParameter& monster, int seconds);
    // Keeps the server clock's now as the time of leaving.
    static void StoreOfflineTime();

    const BackgroundRewardData& LastReward() const { return m_reward; }

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    BackgroundRewardData m_reward;
};

} // namespace GameLogic
