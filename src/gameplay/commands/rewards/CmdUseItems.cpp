/*
 * Applies the effect of a consumable item, reports the use and then takes the items away by
 * passing the negated amount to CmdGainItems. The heal and the removal go through the command
 * processor when there is one, and otherwise run at once. Only the recovery medicine has an effect
 * here, yet the report and the removal follow for each id.
 */
#include "gameplay/commands/rewards/CmdUseItems.h"

#include <memory>
#include <string>

#include "app/config/ConfigGameplay.h"
#include "engine/Log.h"
#include "gamedata/effect/EffectConditionAlways.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/IParameter.h"
#include "gamedata/user/items/ConsumableItemUtility.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/commands/characters/CmdGainHp.h"
#include "gameplay/commands/rewards/CmdGainItems.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/commands/characters/PrimaryPlayerCharacter.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {
namespace {

using ItemId = ConsumableItemUtility::ItemId;

// Runs the command through the processor; without one its static form runs at once instead.
template <class Fallback> void Run(std::shared_ptr<ICommand> command, Fallback&& fallback) {
    // The fallback may capture by reference because it is called before Run returns.
    if (ICommandProcessor* processor = Binder::CommandProcessor())
        processor->execute(std::move(command), 0.0f);
    else
        fallback();
}

double ItemEffectRate(const ICharacterInstance& character) {
    GameLogic::Character* prototype = character.Character();
    // Without parameters the bonus is 0, so the item heals at its plain rate.
    if (!prototype || !prototype->Parameter) return 0.0;
    EffectConditionAlways always;
    return prototype->Parameter->GetSkillEffectRate(
        UserEffectSearchData(EffectDefs::EffectType::HP_RECOVERY_ITEM_EFFECT_UP, always), true);
}

} // namespace

CmdUseItems::CmdUseItems(int itemId) : CmdUseItems(PrimaryPlayerCharacter(), itemId, 1) {}

engine::Routine CmdUseItems::executeRoutine() {
    ExecuteStatic(m_character, m_itemId, m_amount);
    co_return;
}

void CmdUseItems::ExecuteStatic(ICharacterInstance* character, int itemId, int amount) {
    switch (static_cast<ItemId>(itemId)) {
    case ItemId::RecoveryMedicine:
        // A null character skips just the heal; the report and the removal still follow.
        if (character) {
            const double r = App::ConfigGameplay::RECOVERY_MEDICINE_HEALING_RATE;
            const double e = ItemEffectRate(*character);
            // Two items at a rate of 0.25, a bonus of 0.2 and a maximum of 1000: (0.25 + 0.05) *
            // 1000 = 300 each, 600 together.
            const double heal = amount * ((r + r * e) * character->CurrentHpMax());
            engine::Log::Info("回復します：" + std::to_string(heal));
            Run(std::make_shared<CmdGainHp>(character, heal, false, 0.0f),
                [&] { CmdGainHp::ExecuteStatic(character, heal, false); });
        }
        break;
    case ItemId::RevivalMedicine:
    case ItemId::RareEnemySummonTicket:
    case ItemId::SkillResetTicket: break;
    default: engine::Log::Error("Unsupported item id: " + std::to_string(itemId)); break;
    }
    // Raised before the removal is issued, with the amount not negated.
    if (IEventBus* bus = Binder::EventBus()) bus->ItemsUsed(character, itemId, amount);
    Run(std::make_shared<CmdGainItems>(character, itemId, -amount),
        [&] { CmdGainItems::ExecuteStatic(character, itemId, -amount); });
}

} // namespace GameLogic
