#pragma once
#include <memory>

#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class IUserEquipment;

// Removes a piece's row from the user's weapons or armours (worn or not).
class CmdDestroyEquipment final : public ICommand {
public:
    explicit CmdDestroyEquipment(std::shared_ptr<IUserEquipment> iUserEquipment)
        : m_userEquipment(std::move(iUserEquipment)) {}
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(const IUserEquipment* iUserEquipment);

private:
    std::shared_ptr<IUserEquipment> m_userEquipment;
};

} // namespace GameLogic
