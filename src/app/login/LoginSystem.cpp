/*
 * Queues the login request through a LoginApi temporary gone by return.
 */
#include "app/login/LoginSystem.h"

#include "server/api/account/LoginApi.h"

namespace App {

void LoginSystem::ApiRequest() { Api::LoginApi().Request(); }

} // namespace App
