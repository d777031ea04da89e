#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Request headers in the order they go out.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

// One HTTP exchange, started at once and never waited for: every IsDone call advances all
// transfers in flight without blocking (the callers poll once per frame) and then reports
// this one's state. Time-outs are the callers' to count.
//
// https is checked against the system's certificates; plain http is allowed only to loopback
// hosts. Redirects are not followed. A refused or malformed request finishes at once with an
// error text.
//
// When done, Error() is empty for a 2xx/3xx answer, else it names the transport failure or
// the HTTP status ("HTTP 500"); the body received so far stays readable either way.
// Destroying the object (or Dispose) abandons the transfer.
class HttpTransfer {
public:
    static std::unique_ptr<HttpTransfer> Get(std::string_view url, const HttpHeaders& headers);
    // The body goes out as given (possibly empty), with the content type when it is not empty.
    static std::unique_ptr<HttpTransfer> Post(std::string_view url, const HttpHeaders& headers,
                                              std::span<const uint8_t> body,
                                              std::string_view contentType = "application/x-www-form-urlencoded");
    static std::unique_ptr<HttpTransfer> Post(std::string_view url, const HttpHeaders& headers, std::string_view body,
                                              std::string_view contentType = "application/x-www-form-urlencoded");

    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool IsDone();
    // Empty while running and after a successful answer.
    const std::string& Error() const { return m_error; }
    const std::string& Text() const { return m_body; }
    std::span<const uint8_t> Bytes() const { return {reinterpret_cast<const uint8_t*>(m_body.data()), m_body.size()}; }
    // The HTTP status of the answer; 0 while running or when none came.
    long StatusCode() const { return m_status; }
    HttpMethod Method() const { return m_method; }
    const std::string& Url() const { return m_url; }
    // Abandons a running transfer; what it received so far stays readable.
    void Dispose();
    bool IsDisposed() const { return m_disposed; }

    // Whether the address may be fetched: https to any host, http only to a loopback host.
    static bool IsAllowedUrl(std::string_view url, std::string* why = nullptr);
    // Transfers started and not yet done or disposed, in the whole program.
    static size_t InFlight();
    // Advances every transfer in flight without blocking, as IsDone does, and tells how many
    // still wait for their answers (a headless client that keeps its clock still while
    // loopback answers polls this).
    static size_t AdvanceAll();
    // While set, transfers move on only in AdvanceAll, which the caller runs between two
    // frames: a client that steps its own frames then sees every answer at the start of a
    // frame, never in the middle of one, whatever the machine's speed.
    static void SetAdvancedBetweenFrames(bool between);
    // Later transfers open new connections; the kept-alive ones close as soon as the
    // transfers that used them are gone (a server switch, or a local server about to stop).
    static void CloseIdleConnections();

    // Internal: filled by the transfer driver.
    struct Handle;

private:
    HttpTransfer(HttpMethod method, std::string_view url);
    void Start(const HttpHeaders& headers, std::span<const uint8_t> body, std::string_view contentType);
    void Finish(std::string error, long status);
    friend class HttpDriver;

    HttpMethod m_method;
    std::string m_url;
    std::string m_body;
    std::string m_error;
    long m_status = 0;
    bool m_done = false;
    bool m_disposed = false;
    std::unique_ptr<Handle> m_handle;
};

} // namespace platform
