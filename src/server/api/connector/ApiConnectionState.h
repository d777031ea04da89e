/*
 * Wait is the only state in which a connection keeps polling.
 */
#pragma once

namespace Api {

enum class ApiConnectionState { Wait = 0, Success = 1, Failed = 2, Timeout = 3 };

} // namespace Api
