#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "simulation/rewards/IEquipmentRewards.h"
#include "gameplay/records/VisualBossRewardData.h"

namespace GameLogic {

// The equipment won from bosses and not yet taken, oldest first, at most DATA_MAX through
// AddReward.
class VisualBossRewards final : public AppPlayerView::IEquipmentRewards {
public:
    using RewardData = VisualBossRewardData;
    static constexpr int DATA_MAX = 100;

    std::shared_ptr<IUserEquipment> DequeueReward() override;
    int Count() const override { return static_cast<int>(m_stockRewardData.size()); }
    // The smaller of Count and the number of weapons the storage can still accept.
    int ReceivableCount() const override;

    // Drops the oldest entries until fewer than DATA_MAX remain, appends, raises
    // DropEquipmentStocked (refreshed at once for a background reward).
    void AddReward(std::shared_ptr<RewardData> rewardData);
    // Appends without limit or event (a restored queue).
    void EnqueueReward(std::shared_ptr<RewardData> rewardData);
    std::vector<std::shared_ptr<RewardData>> ToArray() const;
    // Opens the reward screen (AppPlayerView::Binder::ReceiveEquipmentMenu) on this queue;
    // nothing without a screen.
    void OpenReward();

private:
    std::deque<std::shared_ptr<RewardData>> m_stockRewardData;
};

} // namespace GameLogic
