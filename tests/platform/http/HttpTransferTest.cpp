#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/http/HttpForm.h"
#include "platform/http/HttpTransfer.h"

using platform::HttpForm;
using platform::HttpHeaders;
using platform::HttpTransfer;

namespace {

// A loopback peer: answers a few fixed routes and remembers the last request it got.
class LoopbackPeer {
public:
    LoopbackPeer() {
        m_server.Get("/hello", [this](const httplib::Request& req, httplib::Response& res) {
            Remember(req);
            res.set_content("hello there", "text/plain");
        });
        // Read through a content reader: the plain handlers refuse form bodies over 8 KiB.
        m_server.Post("/echo",
                      [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
                          httplib::Request copy = req;
                          read([&](const char* data, size_t n) {
                              copy.body.append(data, n);
                              return true;
                          });
                          Remember(copy);
                          res.set_content(copy.body, "application/octet-stream");
                      });
        m_server.Get("/binary", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string("\x00\x01\xff\x00z", 5), "application/octet-stream");
        });
        m_server.Get("/fail-with-body", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("{\"Code\":100500}", "application/json");
        });
        m_server.Get("/fail-empty", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        m_server.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_mutex);
            m_holding = true;
            m_cv.wait_for(lock, std::chrono::seconds(10), [this] { return m_release; });
            res.set_content("late", "text/plain");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackPeer() {
        // Idle kept-alive connections would hold the peer's workers until their time-out.
        HttpTransfer::CloseIdleConnections();
        {
            std::lock_guard lock(m_mutex);
            m_release = true;
        }
        m_cv.notify_all();
        m_server.stop();
        m_thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    httplib::Request Last() {
        std::lock_guard lock(m_mutex);
        return m_last;
    }
    bool Holding() {
        std::lock_guard lock(m_mutex);
        return m_holding;
    }

private:
    void Remember(const httplib::Request& req) {
        std::lock_guard lock(m_mutex);
        m_last = req;
    }

    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    httplib::Request m_last;
    bool m_holding = false;
    bool m_release = false;
};

// Polls as a frame loop would, until done or a generous real-time limit for the loopback I/O.
bool PollUntilDone(HttpTransfer& t) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!t.IsDone()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

std::string Header(const httplib::Request& req, const std::string& name) {
    return req.has_header(name) ? req.get_header_value(name) : std::string("<absent>");
}

} // namespace

TEST(HttpTransfer, GetSendsHeadersAndReadsTheBody) {
    LoopbackPeer peer;
    // (The peer's parser drops a header with an empty value, so that one is not checked.)
    auto t = HttpTransfer::Get(peer.Url("/hello"), {{"User-id", ""}, {"Device-type", "2"}, {"Nonce", "abc"}});
    ASSERT_TRUE(PollUntilDone(*t));
    EXPECT_EQ(t->Error(), "");
    EXPECT_EQ(t->StatusCode(), 200);
    EXPECT_EQ(t->Text(), "hello there");
    auto req = peer.Last();
    EXPECT_EQ(Header(req, "Device-type"), "2");
    EXPECT_EQ(Header(req, "Nonce"), "abc");
}

TEST(HttpTransfer, PostBodiesArriveByteForByte) {
    LoopbackPeer peer;
    struct Case {
        const char* name;
        std::string body;
    };
    const Case cases[] = {
        {"form",
         HttpForm::Encode(std::vector<std::pair<std::string, std::string>>{{"DungeonId", "1"}, {"Name", "a b&c"}})},
        {"one zero byte", std::string(1, '\0')},
        {"empty", ""},
        {"large", std::string(200000, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = HttpTransfer::Post(peer.Url("/echo"), {{"User-id", "7"}}, std::string_view(c.body));
        ASSERT_TRUE(PollUntilDone(*t));
        EXPECT_EQ(t->Error(), "");
        EXPECT_TRUE(t->Text() == c.body);
        auto req = peer.Last();
        EXPECT_TRUE(req.body == c.body) << req.body.size() << " bytes arrived";
        EXPECT_EQ(Header(req, "Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(Header(req, "User-id"), "7");
    }
}

TEST(HttpTransfer, BodyIsReadableAsBytes) {
    LoopbackPeer peer;
    auto t = HttpTransfer::Get(peer.Url("/binary"), {});
    ASSERT_TRUE(PollUntilDone(*t));
    std::vector<uint8_t> got(t->Bytes().begin(), t->Bytes().end());
    EXPECT_EQ(got, (std::vector<uint8_t>{0x00, 0x01, 0xff, 0x00, 'z'}));
}

TEST(HttpTransfer, HttpErrorsReportAnErrorAndKeepTheBody) {
    LoopbackPeer peer;
    auto withBody = HttpTransfer::Get(peer.Url("/fail-with-body"), {});
    auto empty = HttpTransfer::Get(peer.Url("/fail-empty"), {});
    auto missing = HttpTransfer::Get(peer.Url("/no-such-route"), {});
    ASSERT_TRUE(PollUntilDone(*withBody));
    ASSERT_TRUE(PollUntilDone(*empty));
    ASSERT_TRUE(PollUntilDone(*missing));
    EXPECT_EQ(withBody->Error(), "HTTP 500");
    EXPECT_EQ(withBody->Text(), "{\"Code\":100500}");
    EXPECT_EQ(empty->Error(), "HTTP 500");
    EXPECT_EQ(empty->Text(), "");
    EXPECT_EQ(missing->StatusCode(), 404);
    EXPECT_FALSE(missing->Error().empty());
}

TEST(HttpTransfer, NoListenerIsATransportError) {
    // A port that was free a moment ago: bound, read back and closed without listening.
    int port = 0;
    {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        ::close(fd);
    }
    auto t = HttpTransfer::Get("http://127.0.0.1:" + std::to_string(port) + "/x", {});
    ASSERT_TRUE(PollUntilDone(*t));
    EXPECT_FALSE(t->Error().empty());
    EXPECT_EQ(t->StatusCode(), 0);
    EXPECT_EQ(t->Text(), "");
}

TEST(HttpTransfer, OnlyHttpsOrLoopbackHttpIsFetched) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://api.example.com/v1/User", true},
        {"http://127.0.0.1:8080/v1/User", true},
        {"http://127.10.0.3/x", true},
        {"http://localhost:1/x", true},
        {"http://LOCALHOST/x", true},
        {"http://[::1]:99/x", true},
        {"http://api.example.com/v1/User", false},
        {"http://10.0.0.1/x", false},
        {"http://127.0.0.1.evil.example/x", false},
        {"http://localhost.evil.example/x", false},
        {"http://128.0.0.1/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"not a url", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(HttpTransfer::IsAllowedUrl(c.url), c.allowed);
        if (!c.allowed) {
            // Refused at once, before any connection is tried.
            auto t = HttpTransfer::Get(c.url, {});
            EXPECT_TRUE(t->IsDone());
            EXPECT_NE(t->Error().find("refused"), std::string::npos);
        }
    }
}

TEST(HttpTransfer, HeaderThatCouldSplitTheRequestIsRefused) {
    LoopbackPeer peer;
    for (const HttpHeaders& headers : {HttpHeaders{{"User-id", "1\r\nX-Evil: 1"}}, HttpHeaders{{"Bad Name", "1"}},
                                       HttpHeaders{{"", "1"}}, HttpHeaders{{"A:b", "1"}}}) {
        auto t = HttpTransfer::Get(peer.Url("/hello"), headers);
        EXPECT_TRUE(t->IsDone());
        EXPECT_NE(t->Error().find("refused"), std::string::npos);
    }
}

TEST(HttpTransfer, DisposeAbandonsARunningTransfer) {
    LoopbackPeer peer;
    size_t before = HttpTransfer::InFlight();
    auto t = HttpTransfer::Get(peer.Url("/hold"), {});
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!peer.Holding() && std::chrono::steady_clock::now() < deadline) {
        EXPECT_FALSE(t->IsDone());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(peer.Holding());
    EXPECT_EQ(HttpTransfer::InFlight(), before + 1);
    t->Dispose();
    EXPECT_TRUE(t->IsDisposed());
    EXPECT_FALSE(t->IsDone());
    EXPECT_EQ(HttpTransfer::InFlight(), before);

    // Another transfer goes through while the abandoned one's answer is still held back.
    auto next = HttpTransfer::Get(peer.Url("/hello"), {});
    ASSERT_TRUE(PollUntilDone(*next));
    EXPECT_EQ(next->Text(), "hello there");
}

TEST(HttpTransfer, ManyTransfersProgressTogether) {
    LoopbackPeer peer;
    std::vector<std::unique_ptr<HttpTransfer>> all;
    for (int i = 0; i < 6; ++i) all.push_back(HttpTransfer::Get(peer.Url("/hello"), {}));
    // Polling only the last drives the others too.
    ASSERT_TRUE(PollUntilDone(*all.back()));
    for (auto& t : all) {
        ASSERT_TRUE(PollUntilDone(*t));
        EXPECT_EQ(t->Text(), "hello there");
    }
}

TEST(HttpForm, EncodesPairsInOrderWithCurlEscaping) {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        Fields fields;
        std::string expected;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"A", ""}}, "A="},
        {{{"b", "2"}, {"a", "1"}}, "b=2&a=1"},
        {{{"Name", "a b&c=d+e"}}, "Name=a%20b%26c%3Dd%2Be"},
        {{{"Keep", "Az09-._~"}}, "Keep=Az09-._~"},
        {{{"PlayerName", "勇者"}}, "PlayerName=%E5%8B%87%E8%80%85"},
        {{{"Data", "{\"a\":[1,2]}"}}, "Data=%7B%22a%22%3A%5B1%2C2%5D%7D"},
        {{{"Nul", std::string("a\0b", 3)}}, "Nul=a%00b"},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpForm::Encode(c.fields), c.expected);
}
