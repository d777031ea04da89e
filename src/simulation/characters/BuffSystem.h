#pragma once
#include <unordered_map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "gameplay/systems/IBuffSystem.h"
#include "gameplay/records/RunTypes.h"

namespace GameLogic {

class Buff;

// The run's buffs: started and refreshed by skills and the super frenzy, counted down in the
// fixed steps of ACTION, ended when they run out, when their character dies or leaves, when the
// run ends and when the character's equipment is replaced.
class BuffSystem final : public engine::Component, public IBuffSystem {
public:
    BuffSystem();
    ~BuffSystem() override;

    void StartBuff(ICharacterInstance* character, std::shared_ptr<Buff> buff, float duration) override;
    void EndBuff(Buff* buff) override;
    void EndBuffsForCharacter(ICharacterInstance* character) override;
    float GetRateFromActiveBuffs(const ICharacterInstance* character, BuffType type) const override;
    int GetNumberOfBuffsWithId(const ICharacterInstance* character, const std::string& id) const override;
    void RefreshBuff(Buff* buff, float duration) override;
    void RefreshBuff(Buff* buff, float rate, float duration) override;
    void StartOrRefreshBuff(std::shared_ptr<Buff> buff, float duration) override;
    bool HasBuff(const ICharacterInstance* character, BuffType type) const override;

    size_t RunningBuffCount() const { return m_allBuffs.size(); }

    void OnCharacterSpawnStarted(ICharacterInstance* character);
    void OnCharacterPreDestroyed(ICharacterInstance* character);
    void OnCharacterKilled(ICharacterInstance* target, ICharacterInstance* killer);
    void OnGameplayEnded(IActiveDungeon* activeDungeon);
    void OnPlayerRetired(IPlayer* player, int retirementFloor, int startingFloor);
    void OnEquipped(ICharacterInstance* character, IUserEquipment* equipment, IUserEquipment* replacedEquipment);
    // The ailment's icon for the HUD: a buff of rate 0 for the ailment's whole duration.
    void OnStatusAilmentStarted(ICharacterInstance* character, StatusAilment* ailment);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    using BuffList = std::vector<std::shared_ptr<Buff>>;
    const BuffList* ListOf(const ICharacterInstance* character) const;
    void EndHeroBuffs();

    // Looked up for every stat read of a character: hashed, never walked in order.
    std::unordered_map<const ICharacterInstance*, BuffList> m_characterBuffLists;
    BuffList m_allBuffs;
};

} // namespace GameLogic
