#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "gamedata/ResourceType.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

// Adds to a wallet resource (a negative amount spends, never below 0), with a bonus rate given
// as a fraction of the amount (0.3 adds 30 %); the event reports the amount gained and the
// bonus rate in ten-thousandths (the unit of the passive effects that grant it).
class CmdGainResources final : public ICommand {
public:
    static constexpr double BONUS_RATE_UNIT = 10000.0;

    CmdGainResources(ResourceType iResourceType, double iAmount, std::optional<engine::Vector3> iWorldPt = std::nullopt)
        : CmdGainResources(iResourceType, iAmount, 0.0, iWorldPt) {}
    CmdGainResources(ResourceType iResourceType, double iAmount, double iBonusRate,
                     std::optional<engine::Vector3> iWorldPt)
        : m_resourceType(iResourceType), m_amount(iAmount), m_bonusRate(iBonusRate), m_worldPt(iWorldPt) {}
    // The resource's name (first letter made upper case) and the amount; no bonus, no point.
    explicit CmdGainResources(const std::vector<std::string>& args);

    engine::Routine executeRoutine() override;
    static void ExecuteStatic(ResourceType iResourceType, double iAmount, std::optional<engine::Vector3> iWorldPt,
                              bool iIsEnchantSkill);
    static void ExecuteStatic(ResourceType iResourceType, double iAmount, double iBonusRate,
                              std::optional<engine::Vector3> iWorldPt, bool iIsEnchantSkill);

    // The bonus rate as the event carries it: the fraction in whole ten-thousandths.
    static int BonusRateInTenThousandths(double iBonusRate);

private:
    ResourceType m_resourceType = ResourceType::Coin;
    double m_amount = 0;
    double m_bonusRate = 0;
    std::optional<engine::Vector3> m_worldPt;
};

} // namespace GameLogic
