#pragma once

namespace App {

// The holder of the server's may-log-in flag (App::Binder::LoginSystem).
class ILoginSystem {
public:
    virtual ~ILoginSystem() = default;
    virtual bool CanLogin() const = 0;
    virtual void SetCanLogin(bool canLogin) = 0;
    // Queues the "Login" request without actions.
    virtual void ApiRequest() = 0;
};

} // namespace App
