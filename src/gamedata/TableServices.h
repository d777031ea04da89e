#pragma once

namespace GameLogic {
class Master;
class UserData;
}

namespace GameLogic::detail {

// The master registry as the logic layer's locator holds it, for the rows whose lookups reach
// other tables (null when none is registered).
Master* RegisteredMaster();
void SetRegisteredMaster(Master* master);

// The user-data registry as the logic layer's locator holds it, for the rows whose lookups reach
// other user tables (null when none is registered).
UserData* RegisteredUserData();
void SetRegisteredUserData(UserData* userData);

} // namespace GameLogic::detail
