#pragma once
#include <string>
#include <vector>

#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Adds hit points (a negative amount takes them), clamped to 0 and the buffed maximum; the
// event reports the amount asked for. Never kills.
class CmdGainHp final : public ICommand {
public:
    CmdGainHp(ICharacterInstance* character, double amount, bool silent, float delay)
        : m_character(character), m_amount(amount), m_silent(silent), m_delay(delay) {}
    // The hero and the first text as a whole amount.
    explicit CmdGainHp(const std::vector<std::string>& args);
    // Waits the delay in real time (a paused game does not stretch it), then gains.
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(ICharacterInstance* character, double amount, bool silent);

private:
    ICharacterInstance* m_character;
    double m_amount;
    bool m_silent;
    float m_delay;
};

} // namespace GameLogic
