/*
 * Converts the stored coefficient to a decimal factor and instantiates the table.
 */
#include "gamedata/master/equipment/EquipmentReinforcementConstant.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

std::optional<platform::Decimal> EquipmentReinforcementConstantDefs::Data::GetCoefficient() const {
    // Converting before dividing keeps the division in decimal arithmetic: a stored 12500 becomes
    // 1.25. A failed conversion ends here, and the result of TryDivide is passed on as it is.
    auto coefficient = platform::Decimal::TryFromDouble(Coefficient);
    if (!coefficient) {
        return std::nullopt;
    }
    return platform::Decimal::TryDivide(*coefficient, platform::Decimal(10000));
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::EquipmentReinforcementConstant,
                               GameLogic::EquipmentReinforcementConstantDefs::Data,
                               GameLogic::EquipmentReinforcementConstantDefs::Data::UniqueKey);
