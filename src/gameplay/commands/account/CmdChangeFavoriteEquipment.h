/*
 * Declares a command that carries a piece and the wanted mark, with a static form for callers that
 * need no routine.
 */
#pragma once
#include <memory>

#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class IUserEquipment;

// Sets or clears a piece's favourite mark.
class CmdChangeFavoriteEquipment final : public ICommand {
public:
    CmdChangeFavoriteEquipment(std::shared_ptr<IUserEquipment> userEquipment, bool isFavorite)
        : m_userEquipment(std::move(userEquipment)), m_IsFavorite(isFavorite) {}
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(IUserEquipment* userEquipment, bool isFavorite);

private:
    // Shared, so the piece stays alive until the command is released.
    std::shared_ptr<IUserEquipment> m_userEquipment;
    bool m_IsFavorite;
};

} // namespace GameLogic
