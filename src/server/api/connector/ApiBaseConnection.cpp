/*
 * Turns the condition of the transfer into a final state, which later polls leave as it is.
 */
#include "server/api/connector/ApiBaseConnection.h"

#include "engine/Time.h"

namespace Api {

bool ApiBaseConnection::KeepWaiting() {
    if (State != ApiConnectionState::Wait) return false;
    if (!m_Www) {
        State = ApiConnectionState::Failed;
        return false;
    }
    const bool done = m_Www->IsDone();
    // Tested before done, so a finished transfer with an error and no body does not pass as
    // Success.
    if (!m_Www->Error().empty() && m_Www->Text().empty()) {
        State = ApiConnectionState::Failed;
        return false;
    }
    if (done) {
        State = ApiConnectionState::Success;
        return false;
    }
    // Reached only while unfinished: a reply seen on the last frame wins over the time-out.
    m_TimeCounter += engine::Time::unscaledDeltaTime();
    if (m_TimeCounter >= m_TimeoutInterval) {
        State = ApiConnectionState::Timeout;
        m_Www->Dispose();
        return false;
    }
    return true;
}

} // namespace Api
