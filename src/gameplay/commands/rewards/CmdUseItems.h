#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Uses consumable items: the recovery medicine heals a quarter of the buffed maximum per item
// (raised by the hero's item-effect bonus); then the use is reported and the count lowered.
// Whether the items are owned is the caller's check.
class CmdUseItems final : public ICommand {
public:
    CmdUseItems(ICharacterInstance* character, int itemId, int amount)
        : m_character(character), m_itemId(itemId), m_amount(amount) {}
    // One item for the hero.
    explicit CmdUseItems(int itemId);
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(ICharacterInstance* character, int itemId, int amount);

private:
    ICharacterInstance* m_character;
    int m_itemId;
    int m_amount;
};

} // namespace GameLogic
