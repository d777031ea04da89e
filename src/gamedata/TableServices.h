#pragma once

namespace App {
class ILocalFileSystem;
}

namespace GameLogic {
class Master;
}

namespace GameLogic::detail {

// The two services the tables read from the locators: the master-cache file store (the
// application frame's) and the master registry (the logic layer's). Null when none is there.
App::ILocalFileSystem* RegisteredLocalFileSystem();
Master* RegisteredMaster();

void SetRegisteredLocalFileSystem(App::ILocalFileSystem* files);
void SetRegisteredMaster(Master* master);

} // namespace GameLogic::detail
