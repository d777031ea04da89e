#pragma once

namespace GameLogic {
class Master;
class UserData;
} // namespace GameLogic

namespace GameLogic::detail {

// The master registry for the rows whose lookups reach other tables: the one set here, else the
// logic layer's locator's (null when neither is).
Master* RegisteredMaster();
void SetRegisteredMaster(Master* master);

// The same for the user-data registry.
UserData* RegisteredUserData();
void SetRegisteredUserData(UserData* userData);

} // namespace GameLogic::detail
