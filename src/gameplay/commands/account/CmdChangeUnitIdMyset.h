#pragma once
#include <cstdint>

#include "gameplay/commands/ICommand.h"

namespace GameLogic {

// Changes the job (unit) of a Myset, dropping what the new unit cannot wear, and marks it for
// sending; the same unit changes nothing.
class CmdChangeUnitIdMyset final : public ICommand {
public:
    CmdChangeUnitIdMyset(int32_t targetUserMysetId, int32_t unitId)
        : m_targetUserMysetId(targetUserMysetId), m_unitId(unitId) {}
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(int32_t targetUserMysetId, int32_t unitId);

private:
    int32_t m_targetUserMysetId;
    int32_t m_unitId;
};

} // namespace GameLogic
