#pragma once

#include "game_server/accounts/StarterAccount.h"

namespace Headless {

// The local server's starter account (see game_server::StarterAccount), under the run's name.
using StarterAccount = game_server::StarterAccount;

} // namespace Headless
