/*
 * Makes one storage call by file name and ends without waiting.
 */
#include "gameplay/commands/account/CmdDeleteUserTables.h"

#include "app/storage/IOUtil.h"

namespace GameLogic {

engine::Routine CmdDeleteUserTables::executeRoutine() {
    IOUtil::DeleteFileFromPersistentStorage("UserData");
    co_return;
}

} // namespace GameLogic
