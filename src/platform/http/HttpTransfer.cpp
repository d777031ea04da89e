/*
 * Runs HTTP requests without blocking, on one shared curl multi handle. Start checks the address
 * and headers, sets up a Handle and adds it to the HttpDriver; Perform later moves all transfers
 * along, and OnData appends what arrives to the owner's body. When curl reports a transfer done,
 * Perform calls Finish, which stores the result and releases the Handle. Each Handle holds a
 * reference to its driver, so a replaced driver lives until its last transfer lets go. The running
 * count and the handles carry no lock.
 */
#include "platform/http/HttpTransfer.h"

#include "platform/http/CurlLibrary.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>
#include <optional>

namespace platform {

namespace {
// A body beyond this is refused rather than grown without bound.
constexpr size_t kMaxBodyBytes = size_t{512} << 20;

bool IsLoopbackHost(std::string_view host) {
    std::string h(host);
    std::transform(h.begin(), h.end(), h.begin(), [](unsigned char c) { return std::tolower(c); });
    if (h == "localhost" || h == "[::1]" || h == "::1") return true;
    // 127.0.0.0/8, written as four decimal parts.
    if (!h.starts_with("127.")) return false;
    int parts = 2; // "127" was the first, the second has begun
    int digits = 0;
    for (size_t i = 4; i < h.size(); ++i) {
        if (h[i] == '.') {
            // An empty part, as in "127..0.1", is refused.
            if (digits == 0) return false;
            ++parts;
            digits = 0;
        } else if (std::isdigit(static_cast<unsigned char>(h[i])) && digits < 3) {
            ++digits;
        } else {
            return false;
        }
    }
    return parts == 4 && digits > 0;
}

// A colon would end the name early, and a semicolon would clash with the "Name;" form that Start
// uses for empty values.
bool IsHeaderName(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return c > 32 && c < 127 && c != ':' && c != ';'; });
}

// A line break would begin another header line, and a null would cut the text short in c_str().
bool IsHeaderValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

struct UrlParts {
    std::string scheme;
    std::string host;
};

// Flags of 0 make curl insist on a scheme, so an address without one yields nothing. The guard
// frees the URL handle on every return path, while the strings from url_get are curl's own and go
// back through curl.free.
std::optional<UrlParts> ParseUrl(const CurlLibrary& curl, std::string_view url) {
    CURLU* u = curl.url();
    if (!u) return std::nullopt;
    std::unique_ptr<CURLU, decltype(curl.url_cleanup)> guard(u, curl.url_cleanup);
    std::string text(url);
    if (curl.url_set(u, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
    UrlParts parts;
    char* value = nullptr;
    if (curl.url_get(u, CURLUPART_SCHEME, &value, 0) != CURLUE_OK) return std::nullopt;
    parts.scheme = value;
    curl.free(value);
    value = nullptr;
    if (curl.url_get(u, CURLUPART_HOST, &value, 0) != CURLUE_OK) return std::nullopt;
    parts.host = value;
    curl.free(value);
    return parts;
}
} // namespace

// The one curl multi handle that carries every transfer of the program. Shared by the
// handles in flight, so it outlives the last of them whatever the order of static teardown.
class HttpDriver : public std::enable_shared_from_this<HttpDriver> {
public:
    // Returns a reference to the pointer itself so that CloseIdleConnections can put a new driver
    // in its place.
    static std::shared_ptr<HttpDriver>& Instance() {
        static std::shared_ptr<HttpDriver> s_driver = std::make_shared<HttpDriver>();
        return s_driver;
    }

    HttpDriver() : m_curl(CurlLibrary::Get()) {
        if (m_curl) m_multi = m_curl->multi_init();
    }
    // No transfer is still attached here, since each one in flight holds a reference. Only idle
    // easy handles remain, and they go before the multi handle.
    ~HttpDriver() {
        for (CURL* easy : m_idle) m_curl->easy_cleanup(easy);
        if (m_multi) m_curl->multi_cleanup(m_multi);
    }
    HttpDriver(const HttpDriver&) = delete;
    HttpDriver& operator=(const HttpDriver&) = delete;

    CURLM* Multi() const { return m_multi; }
    // Null when libcurl cannot be opened (then Multi() is null too).
    const CurlLibrary* Curl() const { return m_curl; }
    // Start raises this and Handle::Release lowers it, each together with the handle's inMulti
    // flag.
    size_t& Running() { return m_running; }

    // Moves every transfer along as far as it can go without waiting, then finishes those done.
    void Perform();

    // Easy handles are reused: making one clears a large block of memory.
    CURL* Acquire() {
        if (!m_curl) return nullptr;
        if (m_idle.empty()) return m_curl->easy_init();
        CURL* easy = m_idle.back();
        m_idle.pop_back();
        return easy;
    }
    // The handle must already be out of the multi handle. The reset drops its options, among them
    // pointers to a Handle that is about to go away, but keeps its caches.
    void Recycle(CURL* easy) {
        if (m_idle.size() >= kMaxIdleHandles) {
            m_curl->easy_cleanup(easy);
            return;
        }
        m_curl->easy_reset(easy);
        m_idle.push_back(easy);
    }

private:
    static constexpr size_t kMaxIdleHandles = 8;
    const CurlLibrary* m_curl = nullptr;
    CURLM* m_multi = nullptr;
    size_t m_running = 0;
    std::vector<CURL*> m_idle;
};

struct HttpTransfer::Handle {
    std::shared_ptr<HttpDriver> driver;
    CURL* easy = nullptr;
    // curl uses this list and the body below without copying them, so both must live until the
    // transfer has left the multi handle.
    curl_slist* headers = nullptr;
    std::vector<uint8_t> body;
    // Not owning. The transfer owns this Handle and cannot be copied or moved, so the pointer
    // stays valid as long as the Handle does.
    HttpTransfer* owner = nullptr;
    bool inMulti = false;
    bool overflow = false;

    ~Handle() { Release(); }

    // Can be called repeatedly, because each resource is cleared once given back. The easy handle
    // leaves the multi handle first, then is recycled; only afterwards may the headers and body
    // that it pointed to be freed. The driver reference goes last because the earlier steps use
    // it.
    void Release() {
        if (easy) {
            if (inMulti) {
                driver->Curl()->multi_remove_handle(driver->Multi(), easy);
                inMulti = false;
                --driver->Running();
            }
            driver->Recycle(easy);
            easy = nullptr;
        }
        if (headers) {
            CurlLibrary::Get()->slist_free_all(headers);
            headers = nullptr;
        }
        body.clear();
        // A finished transfer no longer keeps the driver's connections open.
        driver.reset();
    }

    static size_t OnData(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Handle*>(user);
        size_t n = size * count;
        std::string& out = self->owner->m_body;
        // Checked before appending, so the body never exceeds 536,870,912 bytes. The flag lets
        // Perform tell this case from other write errors.
        if (out.size() + n > kMaxBodyBytes) {
            self->overflow = true;
            return 0; // makes curl stop with a write error
        }
        out.append(data, n);
        return n;
    }
};

void HttpDriver::Perform() {
    if (!m_multi || m_running == 0) return;
    // Finishing the last transfer may drop the last other reference to this driver.
    std::shared_ptr<HttpDriver> self = shared_from_this();
    int still = 0;
    m_curl->multi_perform(m_multi, &still);
    int left = 0;
    while (CURLMsg* msg = m_curl->multi_info_read(m_multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        // Copied now because the message is no longer valid once Finish takes the easy handle out
        // of the multi handle.
        CURLcode result = msg->data.result;
        HttpTransfer::Handle* handle = nullptr;
        m_curl->easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&handle));
        if (!handle || !handle->owner) continue;
        long status = 0;
        m_curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        // The order matters: an overflow also arrives as a curl error, and its own text says more.
        // The status decides only when the transport succeeded, so a complete 404 answer gives
        // "HTTP 404".
        if (handle->overflow) {
            error = "response body too large";
        } else if (result != CURLE_OK) {
            error = m_curl->easy_strerror(result);
        } else if (status >= 400) {
            error = "HTTP " + std::to_string(status);
        }
        // This releases the easy handle and lowers the running count, so neither easy nor the
        // Handle's resources may be used afterwards.
        handle->owner->Finish(std::move(error), status);
    }
}

HttpTransfer::HttpTransfer(HttpMethod method, std::string_view url) : m_method(method), m_url(url) {}

HttpTransfer::~HttpTransfer() { Dispose(); }

std::unique_ptr<HttpTransfer> HttpTransfer::Get(std::string_view url, const HttpHeaders& headers) {
    std::unique_ptr<HttpTransfer> t(new HttpTransfer(HttpMethod::Get, url));
    t->Start(headers, {}, {});
    return t;
}

std::unique_ptr<HttpTransfer> HttpTransfer::Post(std::string_view url, const HttpHeaders& headers,
                                                 std::span<const uint8_t> body, std::string_view contentType) {
    std::unique_ptr<HttpTransfer> t(new HttpTransfer(HttpMethod::Post, url));
    t->Start(headers, body, contentType);
    return t;
}

std::unique_ptr<HttpTransfer> HttpTransfer::Post(std::string_view url, const HttpHeaders& headers,
                                                 std::string_view body, std::string_view contentType) {
    return Post(url, headers, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(body.data()), body.size()),
                contentType);
}

// The reason is written only on refusal and only when the caller passed a string for it.
bool HttpTransfer::IsAllowedUrl(std::string_view url, std::string* why) {
    const CurlLibrary* curl = CurlLibrary::Get();
    if (!curl) {
        if (why) *why = "no HTTP library";
        return false;
    }
    auto parts = ParseUrl(*curl, url);
    if (!parts) {
        if (why) *why = "malformed address";
        return false;
    }
    if (parts->scheme == "https") return true;
    if (parts->scheme == "http") {
        if (IsLoopbackHost(parts->host)) return true;
        if (why) *why = "plain http is allowed only to a loopback host";
        return false;
    }
    if (why) *why = "unsupported scheme";
    return false;
}

size_t HttpTransfer::InFlight() { return HttpDriver::Instance()->Running(); }

namespace {
// Suppresses the Perform calls in Start and IsDone; AdvanceAll ignores it.
std::atomic<bool> s_advancedBetweenFrames{false};
} // namespace

void HttpTransfer::SetAdvancedBetweenFrames(bool between) { s_advancedBetweenFrames = between; }

size_t HttpTransfer::AdvanceAll() {
    HttpDriver& driver = *HttpDriver::Instance();
    if (driver.Running() > 0) driver.Perform();
    return driver.Running();
}

// With no transfer holding the old driver, it is destroyed right here along with its connections.
// Otherwise that happens when the last of its Handles is released.
void HttpTransfer::CloseIdleConnections() { HttpDriver::Instance() = std::make_shared<HttpDriver>(); }

// The Handle stays local until curl has accepted it. On an earlier failure Finish finds no
// m_handle and only records the error, and the local pointer cleans up on return.
void HttpTransfer::Start(const HttpHeaders& headers, std::span<const uint8_t> body, std::string_view contentType) {
    // A game sends most of its requests to a few addresses: the last one allowed is not parsed
    // again.
    thread_local std::string s_lastAllowed;
    std::string why;
    if (m_url != s_lastAllowed) {
        if (!IsAllowedUrl(m_url, &why)) {
            Finish("request refused: " + why, 0);
            return;
        }
        // Stored only after passing the check, so a refused address is examined again each time.
        s_lastAllowed = m_url;
    }
    auto handle = std::make_unique<Handle>();
    handle->driver = HttpDriver::Instance();
    handle->owner = this;
    handle->easy = handle->driver->Acquire();
    if (!handle->easy || !handle->driver->Multi()) {
        Finish("transfer could not be created", 0);
        return;
    }
    const CurlLibrary& curl = *handle->driver->Curl();
    for (const auto& [name, value] : headers) {
        if (!IsHeaderName(name) || !IsHeaderValue(value)) {
            Finish("request refused: malformed header " + (IsHeaderName(name) ? name : std::string("name")), 0);
            return;
        }
        // "Name;" is curl's way to send a header with an empty value ("Name:" would drop it).
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        // curl copies the line, so the local string may go. The returned pointer must be kept, as
        // the first append creates the list.
        handle->headers = curl.slist_append(handle->headers, line.c_str());
    }
    CURL* e = handle->easy;
    curl.easy_setopt(e, CURLOPT_URL, m_url.c_str());
    curl.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl.easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(e, CURLOPT_NOPROGRESS, 1L);
    curl.easy_setopt(e, CURLOPT_WRITEFUNCTION, &Handle::OnData);
    // The raw pointer stays right when the unique_ptr is later moved into m_handle, since the
    // Handle itself does not move.
    curl.easy_setopt(e, CURLOPT_WRITEDATA, handle.get());
    curl.easy_setopt(e, CURLOPT_PRIVATE, handle.get());
    if (m_method == HttpMethod::Post) {
        // The caller's span may end as soon as Post returns, while curl reads the body during
        // later Perform calls.
        handle->body.assign(body.begin(), body.end());
        curl.easy_setopt(e, CURLOPT_POST, 1L);
        curl.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(handle->body.size()));
        // A null pointer here would make curl ask a read callback for the body, so an empty body
        // is passed as "".
        curl.easy_setopt(e, CURLOPT_POSTFIELDS,
                         handle->body.empty() ? "" : reinterpret_cast<const char*>(handle->body.data()));
        if (!contentType.empty()) {
            std::string line = "Content-Type: " + std::string(contentType);
            if (IsHeaderValue(contentType)) handle->headers = curl.slist_append(handle->headers, line.c_str());
        }
        // No "Expect: 100-continue" round trip before larger bodies.
        handle->headers = curl.slist_append(handle->headers, "Expect:");
    } else {
        curl.easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    // Set after the last append, because an empty list has no head to pass until something is
    // added.
    curl.easy_setopt(e, CURLOPT_HTTPHEADER, handle->headers);
    if (curl.multi_add_handle(handle->driver->Multi(), e) != CURLM_OK) {
        Finish("transfer could not be started", 0);
        return;
    }
    handle->inMulti = true;
    ++handle->driver->Running();
    // Perform may finish this very transfer, which clears the Handle's own driver reference. The
    // copy keeps the driver alive during the call.
    std::shared_ptr<HttpDriver> driver = handle->driver;
    // Must come before Perform: Finish releases the Handle through m_handle, even for a transfer
    // that ends at once.
    m_handle = std::move(handle);
    // Send what can be sent now, so the request leaves in this frame.
    if (!s_advancedBetweenFrames) driver->Perform();
}

bool HttpTransfer::IsDone() {
    // A finished transfer has given up its driver and a disposed one its Handle, so neither
    // advances the others.
    if (!m_done && !m_disposed && m_handle && m_handle->driver && !s_advancedBetweenFrames)
        m_handle->driver->Perform();
    return m_done;
}

// The emptied Handle object stays in m_handle until Dispose; only its resources go back here.
void HttpTransfer::Finish(std::string error, long status) {
    m_error = std::move(error);
    m_status = status;
    m_done = true;
    // The connection goes back to the driver's cache for the next transfer.
    if (m_handle) m_handle->Release();
}

// Dropping the Handle takes a running transfer out of curl. m_done is left as it was, so IsDone
// stays false for a transfer abandoned midway and a polling loop must also look at IsDisposed.
void HttpTransfer::Dispose() {
    if (m_disposed) return;
    m_disposed = true;
    m_handle.reset();
}

} // namespace platform
