#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Adds consumable items (a negative amount takes them). Only the recovery medicine is counted
// here; the other consumables are reported without a change, unknown ids are logged.
class CmdGainItems final : public ICommand {
public:
    CmdGainItems(ICharacterInstance* character, int itemId, int amount)
        : m_character(character), m_itemId(itemId), m_amount(amount) {}
    // One item for the hero.
    explicit CmdGainItems(int itemId);
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(ICharacterInstance* character, int itemId, int amount);

private:
    ICharacterInstance* m_character;
    int m_itemId;
    int m_amount;
};

} // namespace GameLogic
