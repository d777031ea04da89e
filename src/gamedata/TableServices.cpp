#include "gamedata/TableServices.h"

namespace GameLogic::detail {

namespace {
Master* s_master = nullptr;
UserData* s_userData = nullptr;
} // namespace

Master* RegisteredMaster() {
    return s_master;
}

void SetRegisteredMaster(Master* master) {
    s_master = master;
}

UserData* RegisteredUserData() {
    return s_userData;
}

void SetRegisteredUserData(UserData* userData) {
    s_userData = userData;
}

} // namespace GameLogic::detail
