/*
 * Waits one frame and registers nothing, whatever the pool flag says.
 */
#include "app/context/AppContext.h"

namespace App {

engine::Routine AppContext::mapBindings(bool /*allocatePersistentObjectPools*/) { co_await engine::NextFrame{}; }

} // namespace App
