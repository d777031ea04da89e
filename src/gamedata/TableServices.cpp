/*
 * Keeps process-wide overrides for the two registries, with Binder as the fallback. Setting null
 * restores the fallback; the pointers are not owned here.
 */
#include "gamedata/TableServices.h"

#include "gameplay/Binder.h"

namespace GameLogic::detail {

namespace {
Master* s_master = nullptr;
UserData* s_userData = nullptr;
} // namespace

Master* RegisteredMaster() { return s_master ? s_master : Binder::Master(); }

void SetRegisteredMaster(Master* master) { s_master = master; }

UserData* RegisteredUserData() { return s_userData ? s_userData : Binder::UserData(); }

void SetRegisteredUserData(UserData* userData) { s_userData = userData; }

} // namespace GameLogic::detail
