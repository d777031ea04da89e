#pragma once
#include <cstdint>
#include <string>

namespace Api {

class Response;

// A request's error counter and server-code policy. The count lives as long as the request:
// time-outs, transport failures and error codes of one request add up.
class ResponseCheck {
public:
    static constexpr const char* ERROR_TITLE = "エラー";

    virtual ~ResponseCheck() = default;

    // Counts an error outcome; past App::ConfigApi::RETRY_MAX_COUNT raises ConnectShutDownError
    // (-3) and answers true: the connector stops handling the error. Nothing for a non-error.
    bool ErrorCountCheck(bool isError);
    // For a reply code other than 0 and 200: logs it and applies the code policy (one event).
    // True when the reply was an error.
    bool ErrorCheck(const Response& reply);
    // The code policy; raises exactly one server event and answers true.
    virtual bool OnErrorCheck(const Response& reply);

    int32_t RetryCount() const { return m_retryCount; }

private:
    int32_t m_retryCount = 0;
};

} // namespace Api
