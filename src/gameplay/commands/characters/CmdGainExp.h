#pragma once
#include <string>
#include <vector>

#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Adds experience (floored), levelling the character up when it reaches what the next level
// needs; nothing at the maximum level.
class CmdGainExp final : public ICommand {
public:
    CmdGainExp(ICharacterInstance* character, double amount, bool silent, float delay)
        : m_character(character), m_amount(amount), m_silent(silent), m_delay(delay) {}
    // The hero and the first text as the amount.
    explicit CmdGainExp(const std::vector<std::string>& args);
    // Waits the delay in real time, then gains.
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(ICharacterInstance* character, double amount, bool silent);

private:
    ICharacterInstance* m_character;
    double m_amount;
    bool m_silent;
    float m_delay;
};

} // namespace GameLogic
