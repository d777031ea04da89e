/*
 * Scales a unit's walk speed, converts line feed codes in its description and picks its model path
 * by main character.
 */
#include "gamedata/master/units/Unit.h"

#include "gamedata/AbstractMasterImpl.h"
#include "app/config/ConfigGameplay.h"
#include "foundation/formatting/StringExtensions.h"

namespace GameLogic {

// Needs WalkSpeed already filled in: 1500 gives 1.5, and until this runs RealWalkSpeed stays 0.
void UnitDefs::Data::OnAfterDeserialize() { RealWalkSpeed = WalkSpeed / 1000.0f; }

std::string UnitDefs::Data::GetDescription() const { return StringExtensions::ConvertLineFeedCode(Description); }

std::string UnitDefs::Data::GetResourcePath() const {
    return std::string(App::ConfigGameplay::UNIT_RESOURCE_PATH) + "/model_" + (GroupId == 1 ? "tobble" : "fennit");
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::Unit, GameLogic::UnitDefs::Data, int32_t);
