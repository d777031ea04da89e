/*
 * Sends requests under /v1/ to a port on loopback and unpacks the JSON reply into an Answer. Login
 * stores the user id from its reply, and the headers of later requests carry it, so a client logs
 * in, or has userId set by hand, before it acts as a known player. A request gets a fresh nonce
 * unless the caller passes one, which is how a test sends the same request twice.
 */
#pragma once
#include <httplib.h>

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/config/ConfigApi.h"
#include "app/storage/CryptoUtil.h"
#include "platform/crypto/SecureRandom.h"

namespace local_server_test {

// A device speaking to the local game server from outside, over loopback: its own uuid, the
// user id the server gave it, and the identity headers of every request.
class RawClient {
public:
    // status is the HTTP status, code the "Code" inside the JSON body; a refusal can be status 200
    // with another code. Both stay 0 when no reply came.
    struct Answer {
        int status = 0;
        int64_t code = 0;
        std::string body;
        boost::json::value data; // "Data", null when absent
    };

    // The default is evaluated anew for each client, so two clients are two devices; passing an
    // earlier uuid makes the same device again.
    explicit RawClient(int port, std::string uuid = platform::SecureRandom::NewUuid())
        : m_http("127.0.0.1", port), m_uuid(std::move(uuid)) {
        m_http.set_read_timeout(10, 0);
        m_http.set_connection_timeout(5, 0);
    }

    void SetReadTimeout(int seconds) { m_http.set_read_timeout(seconds, 0); }

    static std::string NewNonce() { return CryptoUtil::Md5Sum(platform::SecureRandom::NewUuid()); }

    // query comes without its question mark: "User" with "A=1" asks for /v1/User?A=1.
    Answer Get(const std::string& path, const std::string& query = "", const std::string& nonce = NewNonce()) {
        return Read(m_http.Get(("/v1/" + path + (query.empty() ? "" : "?" + query)).c_str(), Headers(nonce)));
    }
    Answer Post(const std::string& path, const std::string& form, const std::string& nonce = NewNonce()) {
        return Read(m_http.Post(("/v1/" + path).c_str(), Headers(nonce), form, "application/x-www-form-urlencoded"));
    }
    // "User": learns the user id the server gave this device.
    Answer Login() {
        Answer a = Get("User");
        // A reply whose data is no object, or has no "User", leaves userId as it was.
        if (const auto* user = a.data.is_object() ? a.data.as_object().if_contains("User") : nullptr)
            if (const auto* id = user->as_object().if_contains("UserId"); id && id->is_string())
                userId = std::string(id->as_string());
        return a;
    }

    const std::string& Uuid() const { return m_uuid; }
    std::string userId;

private:
    httplib::Headers Headers(const std::string& nonce) const {
        // Empty until the first login, and sent all the same.
        return {{"User-id", userId},
                {"User-uuid", m_uuid},
                {"User-hash", CryptoUtil::Md5Sum(m_uuid + App::ConfigApi::CHECK_SALT())},
                {"Nonce", nonce}};
    }
    static Answer Read(const httplib::Result& result) {
        Answer a;
        if (!result) {
            // The transport error goes into body, so tests that print the body on failure show why
            // no reply came.
            a.body = "no answer: " + httplib::to_string(result.error());
            return a;
        }
        a.status = result->status;
        a.body = result->body;
        boost::system::error_code ec;
        // With the error code passed in, a body that is not JSON does not throw; code stays 0 and
        // data null.
        boost::json::value v = boost::json::parse(a.body, ec);
        if (!ec && v.is_object()) {
            const auto& o = v.as_object();
            if (const auto* code = o.if_contains("Code"); code && code->is_int64()) a.code = code->as_int64();
            if (const auto* data = o.if_contains("Data")) a.data = *data;
        }
        return a;
    }

    httplib::Client m_http;
    std::string m_uuid;
};

} // namespace local_server_test
