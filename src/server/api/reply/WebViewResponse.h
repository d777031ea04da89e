#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <string_view>

namespace Api {

// A message that a server web page shown in the embedded web view posts to the app:
// {"action": ..., "data": ...}. The web view delivers every message to ParseAndRun.
class WebViewResponse {
public:
    std::string action;
    std::string data;

    // Reads the message and acts on it; a text that is not such a message is ignored.
    static void ParseAndRun(std::string_view message);

    // "link": opens data in the system browser; "noticeBadge": data is the number of unread
    // notices; "notice" and anything else: nothing.
    void Run() const;
    // Sets the notice badge when the count is above 0, clears it otherwise, and raises the
    // badge update with the account's badge row.
    static void UpdateBadge(int32_t count);
    static void OpenURL(const std::string& url);

    BOOST_DESCRIBE_CLASS(WebViewResponse, (), (action, data), (), ())
};

} // namespace Api
