#include "gamedata/TableServices.h"

namespace GameLogic::detail {

namespace {
Master* s_master = nullptr;
} // namespace

Master* RegisteredMaster() {
    return s_master;
}

void SetRegisteredMaster(Master* master) {
    s_master = master;
}

} // namespace GameLogic::detail
