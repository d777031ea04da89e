#pragma once

namespace GameLogic {
class Master;
}

namespace GameLogic::detail {

// The master registry as the logic layer's locator holds it, for the rows whose lookups reach
// other tables (null when none is registered).
Master* RegisteredMaster();
void SetRegisteredMaster(Master* master);

} // namespace GameLogic::detail
