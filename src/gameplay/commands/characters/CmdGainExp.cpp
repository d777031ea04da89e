/*
 * Raises a character's experience on its run data, hands over to the level-up command when the
 * threshold is met, and then raises the gain event. The text constructor feeds the same path with
 * the primary player character, not silent and without delay. A character without run data or
 * parameters, or at the top level, gets neither experience nor event.
 */
#include "gameplay/commands/characters/CmdGainExp.h"

#include <cmath>

#include "engine/Log.h"
#include "foundation/state_and_time/TimeUtil.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/IParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/commands/characters/CmdLevelUpCharacter.h"
#include "gameplay/commands/characters/PrimaryPlayerCharacter.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {
namespace {

// The whole text must be a finite number: "12abc" stops after 2 characters and "inf" is not
// finite, so both are logged and count as 0. No text gives 0 without a log entry.
double FirstAsDouble(const std::vector<std::string>& args) {
    if (args.empty()) return 0;
    try {
        size_t used = 0;
        const double value = std::stod(args.front(), &used);
        if (used == args.front().size() && std::isfinite(value)) return value;
    } catch (const std::exception&) {}
    engine::Log::Error("CmdGainExp: the amount \"" + args.front() + "\" is not a number");
    return 0;
}

} // namespace

CmdGainExp::CmdGainExp(const std::vector<std::string>& args)
    : CmdGainExp(PrimaryPlayerCharacter(), FirstAsDouble(args), false, 0.0f) {}

engine::Routine CmdGainExp::executeRoutine() {
    if (m_delay > 0) co_await TimeUtil::WaitForUnscaledSeconds(m_delay);
    ExecuteStatic(m_character, m_amount, m_silent);
}

void CmdGainExp::ExecuteStatic(ICharacterInstance* character, double amount, bool silent) {
    GameLogic::Character* prototype = character ? character->Character() : nullptr;
    if (!prototype || !prototype->Parameter) return;
    if (prototype->Parameter->IsLevelMax()) return;
    // The sum is floored, not the amount: 10 plus 2.7 is stored as 12.
    const double exp = std::floor(prototype->GetExp() + amount);
    const double need = prototype->GetNeedExp();
    prototype->SetExp(exp);
    // Runs after SetExp, so the level-up starts from the new total; reaching the need exactly is
    // enough.
    if (exp >= need) CmdLevelUpCharacter::ExecuteStatic(character);
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterExpGained(character, amount, silent);
}

} // namespace GameLogic
