/*
 * Adds an amount, raised by an optional bonus rate, to one resource of the user's wallet and then
 * announces it on the event bus. The text constructor only fills the fields. The routine and the
 * short static form both end in the long static form, which does the checks, the rounding and the
 * write. Without a wallet neither the write nor the event happens.
 */
#include "gameplay/commands/rewards/CmdGainResources.h"

#include <climits>
#include <cmath>

#include "engine/Log.h"
#include "foundation/collections/ListUtil.h"
#include "gamedata/UserData.h"
#include "gamedata/user/items/UserWallet.h"
#include "gameplay/Binder.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {
namespace {

std::optional<ResourceType> ParseResourceType(const std::string& name) {
    static constexpr std::pair<const char*, ResourceType> NAMES[] = {{"Coin", ResourceType::Coin},
                                                                     {"FreeDiamond", ResourceType::FreeDiamond},
                                                                     {"PaidDiamond", ResourceType::PaidDiamond},
                                                                     {"GoldTicket", ResourceType::GoldTicket}};
    // The match is exact: "freeDiamond" works once its first letter is raised, while "freediamond"
    // finds nothing.
    for (const auto& [text, type] : NAMES)
        if (name == text) return type;
    return std::nullopt;
}

double ParseAmount(const std::string& text) {
    try {
        size_t used = 0;
        const double value = std::stod(text, &used);
        // stod stops at the first character it can't use and also accepts "inf" and "nan": "12abc"
        // uses 2 of 5 characters and is refused here. Empty or out-of-range text throws and ends
        // in the same 0.
        if (used == text.size() && std::isfinite(value)) return value;
    } catch (const std::exception&) {}
    engine::Log::Error("CmdGainResources: the amount \"" + text + "\" is not a number");
    return 0;
}

} // namespace

CmdGainResources::CmdGainResources(const std::vector<std::string>& args) {
    // Bad arguments leave the defaults, Coin and 0, so running the command can still raise an
    // event with a gain of 0.
    if (args.size() < 2) {
        engine::Log::Error("CmdGainResources: a resource name and an amount are needed");
        return;
    }
    const std::string name = ListUtil::FirstLetterToUpper(args[0]);
    if (auto type = ParseResourceType(name)) {
        m_resourceType = *type;
        m_amount = ParseAmount(args[1]);
    } else {
        engine::Log::Error("CmdGainResources: no resource named \"" + name + "\"");
    }
}

engine::Routine CmdGainResources::executeRoutine() {
    ExecuteStatic(m_resourceType, m_amount, m_bonusRate, m_worldPt, false);
    co_return;
}

void CmdGainResources::ExecuteStatic(ResourceType iResourceType, double iAmount,
                                     std::optional<engine::Vector3> iWorldPt, bool iIsEnchantSkill) {
    ExecuteStatic(iResourceType, iAmount, 0.0, iWorldPt, iIsEnchantSkill);
}

int CmdGainResources::BonusRateInTenThousandths(double iBonusRate) {
    if (!std::isfinite(iBonusRate)) return 0;
    const double scaled = std::nearbyint(iBonusRate * BONUS_RATE_UNIT);
    // Converting a double beyond int's range is undefined, so both ends are clamped before the
    // cast.
    if (scaled >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (scaled <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(scaled);
}

void CmdGainResources::ExecuteStatic(ResourceType iResourceType, double iAmount, double iBonusRate,
                                     std::optional<engine::Vector3> iWorldPt, bool iIsEnchantSkill) {
    // std::max(0.0, NaN) yields 0.0, so a NaN let through here would empty the resource.
    if (!std::isfinite(iAmount)) {
        engine::Log::Error("CmdGainResources: an amount that is not a number is ignored");
        return;
    }
    UserData* user = Binder::UserData();
    UserWallet* wallet = user ? user->UserWallets : nullptr;
    if (!wallet) {
        engine::Log::Error("CmdGainResources: no wallet");
        return;
    }
    // The rate travels in ten-thousandths, so that 0.29 of 100 coins is 29, not 28.999...
    const int bonus = BonusRateInTenThousandths(iBonusRate);
    // Floor rounds towards minus infinity: 15 with a bonus of 3000 gives 19.5, so 19, while -15
    // gives -20.
    const double gained = std::floor(iAmount + iAmount * bonus / BONUS_RATE_UNIT);
    const double before = wallet->GetResourceAmount(iResourceType);
    // Holding 50 and spending 80 stores 0, but the event below carries -80.
    wallet->SetResourceAmount(iResourceType, std::floor(std::max(0.0, before + gained)));
    if (IEventBus* bus = Binder::EventBus())
        bus->ResourcesGained(wallet, iResourceType, gained, bonus, iWorldPt, iIsEnchantSkill);
}

} // namespace GameLogic
