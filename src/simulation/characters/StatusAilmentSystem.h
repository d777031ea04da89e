#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "gameplay/systems/IStatusAilmentSystem.h"

namespace GameLogic {

class IActiveDungeon;
class IPlayer;
class StatusAilment;

// The run's stuns and slows: at most one per character, never stacked nor refreshed, counted
// down in the fixed steps of ACTION and ended when they run out, when their character dies or
// leaves, and for the hero when the run ends.
class StatusAilmentSystem final : public engine::Component, public IStatusAilmentSystem {
public:
    StatusAilmentSystem();
    ~StatusAilmentSystem() override;

    void StartStatusAilment(ICharacterInstance* character, std::shared_ptr<StatusAilment> ailment,
                            float duration) override;

    // The character's running ailment, or null.
    StatusAilment* RunningAilment(const ICharacterInstance* character) const;
    size_t RunningAilmentCount() const { return m_allStatusAilments.size(); }

    void OnCharacterKilled(ICharacterInstance* target, ICharacterInstance* killer);
    void OnCharacterPreDestroyed(ICharacterInstance* character);
    void OnGameplayEnded(IActiveDungeon* activeDungeon);
    void OnPlayerRetired(IPlayer* player, int retirementFloor, int startingFloor);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void EndStatusAilment(const std::shared_ptr<StatusAilment>& ailment);
    void EndStatusAilmentOf(const ICharacterInstance* character);
    void EndHeroStatusAilment();

    std::map<const ICharacterInstance*, std::shared_ptr<StatusAilment>> m_characterStatusAilmentDic;
    std::vector<std::shared_ptr<StatusAilment>> m_allStatusAilments;
};

} // namespace GameLogic
