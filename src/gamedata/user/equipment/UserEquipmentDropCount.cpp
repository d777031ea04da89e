#include "gamedata/user/equipment/UserEquipmentDropCount.h"

#include <limits>

#include "engine/Log.h"
#include "gamedata/AbstractUserImpl.h"

namespace GameLogic {

namespace {
// The counter's next serial. At the top of the range the serial would wrap to a negative one
// that could clash; it stays at the top instead, with an error line.
int32_t NextSerial(int32_t& counter, const char* family) {
    if (counter == std::numeric_limits<int32_t>::max()) {
        engine::Log::Error(std::string("UserEquipmentDropCount: the ") + family + " serials are used up");
        return counter;
    }
    return ++counter;
}
} // namespace

int32_t UserEquipmentDropCountDefs::Data::GetWeaponDropCount() { return NextSerial(Weapon, "weapon"); }

int32_t UserEquipmentDropCountDefs::Data::GetArmorDropCount() { return NextSerial(Armor, "armour"); }

} // namespace GameLogic

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserEquipmentDropCount, GameLogic::UserEquipmentDropCountDefs::Data, int32_t);
