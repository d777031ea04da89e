#include "gamedata/TableServices.h"

namespace GameLogic::detail {

namespace {
App::ILocalFileSystem* s_files = nullptr;
Master* s_master = nullptr;
} // namespace

App::ILocalFileSystem* RegisteredLocalFileSystem() {
    return s_files;
}

Master* RegisteredMaster() {
    return s_master;
}

void SetRegisteredLocalFileSystem(App::ILocalFileSystem* files) {
    s_files = files;
}

void SetRegisteredMaster(Master* master) {
    s_master = master;
}

} // namespace GameLogic::detail
