#pragma once
#include "app/context/ILoginSystem.h"
#include "engine/Component.h"

namespace App {

// Holds the server's may-log-in flag, which every accepted reply sets.
class LoginSystem final : public engine::Component, public ILoginSystem {
public:
    bool CanLogin() const override { return m_canLogin; }
    void SetCanLogin(bool canLogin) override { m_canLogin = canLogin; }
    // Queues "Login" without actions.
    void ApiRequest() override;

private:
    bool m_canLogin = false;
};

} // namespace App
