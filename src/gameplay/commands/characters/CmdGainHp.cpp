/*
 * Changes a character's current HP within 0 and its maximum, then raises an event. A negative
 * amount takes the same path and lowers HP. The text constructor aims at the primary player
 * character, not silent and without delay.
 */
#include "gameplay/commands/characters/CmdGainHp.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/Log.h"
#include "foundation/state_and_time/TimeUtil.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/commands/characters/PrimaryPlayerCharacter.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {
namespace {

// Text must be a whole int32_t from first to last character: "12.5" stops at the point and
// "3000000000" is out of range, so both are logged and give 0. A minus sign is accepted, a leading
// space or plus is not.
double FirstAsInt(const std::vector<std::string>& args) {
    int32_t value = 0;
    if (args.empty()) return 0;
    const std::string& text = args.front();
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error("CmdGainHp: the amount \"" + text + "\" is not a whole number");
        return 0;
    }
    return value;
}

} // namespace

CmdGainHp::CmdGainHp(const std::vector<std::string>& args)
    : CmdGainHp(PrimaryPlayerCharacter(), FirstAsInt(args), false, 0.0f) {}

engine::Routine CmdGainHp::executeRoutine() {
    if (m_delay > 0) co_await TimeUtil::WaitForUnscaledSeconds(m_delay);
    ExecuteStatic(m_character, m_amount, m_silent);
}

void CmdGainHp::ExecuteStatic(ICharacterInstance* character, double amount, bool silent) {
    if (!character) return;
    const double max = character->CurrentHpMax();
    // Clamped by hand: a maximum below 0 (no stat provider) must not break the order of the bounds.
    character->SetCurrentHp(std::max(0.0, std::min(character->CurrentHp() + amount, max)));
    // Carries the amount asked for: at 90 of 100 HP, a gain of 25 stores 100 but reports 25.
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterHpGained(character, amount, silent);
}

} // namespace GameLogic
