#pragma once
#include <memory>

#include "engine/Routine.h"
#include "platform/http/HttpTransfer.h"
#include "server/api/connector/ApiConnectionState.h"

namespace Api {

// One exchange with the game API server: a wait that a routine polls once per frame. It ends
// Failed when there is no transfer or the transfer failed without a body, Success when the
// transfer is done (a failed transfer with a body counts as a reply), Timeout after 60 s of
// unscaled frame time, which the game's time scale does not slow.
class ApiBaseConnection : public engine::KeepWaitingInstruction {
public:
    static constexpr float TIMEOUT_SECONDS = 60;

    ApiBaseConnection() = default;
    ~ApiBaseConnection() override = default;
    ApiBaseConnection(const ApiBaseConnection&) = delete;
    ApiBaseConnection& operator=(const ApiBaseConnection&) = delete;

    ApiConnectionState State = ApiConnectionState::Wait;

    bool KeepWaiting() override;

    // Replaces the transfer; the previous one is abandoned.
    void SetWww(std::unique_ptr<platform::HttpTransfer> www) { m_Www = std::move(www); }
    platform::HttpTransfer* Www() const { return m_Www.get(); }
    // Abandons the transfer.
    void Dispose() { m_Www.reset(); }
    float TimeCounter() const { return m_TimeCounter; }
    float TimeoutInterval() const { return m_TimeoutInterval; }

protected:
    float m_TimeoutInterval = TIMEOUT_SECONDS;
    std::unique_ptr<platform::HttpTransfer> m_Www;
    float m_TimeCounter = 0;
};

} // namespace Api
