#include "server/api/reply/WebViewResponse.h"

#include <charconv>

#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "platform/Text.h"
#include "platform/UrlOpener.h"
#include "server/api/home/BadgeEvent.h"

namespace Api {

namespace {

std::optional<int32_t> DecimalInteger(std::string_view text) {
    text = platform::Text::Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

void WebViewResponse::ParseAndRun(std::string_view message) {
    auto parsed = App::JsonUtils::Deserialize<WebViewResponse>(message);
    if (!parsed) {
        engine::Log::Warning("web page message ignored: not a JSON message");
        return;
    }
    parsed->Run();
}

void WebViewResponse::Run() const {
    if (action == "link") {
        OpenURL(data);
    } else if (action == "noticeBadge") {
        if (auto count = DecimalInteger(data))
            UpdateBadge(*count);
        else
            engine::Log::Warning("web page message ignored: the notice count is not a number");
    }
}

void WebViewResponse::UpdateBadge(int32_t count) {
    auto badge = BadgeEvent::StoredRow();
    if (!badge) {
        engine::Log::Warning("web page message ignored: the account holds no badge row");
        return;
    }
    badge->IsShowNoticeBadge = count > 0;
    BadgeEvent::Raise(*badge);
}

void WebViewResponse::OpenURL(const std::string& url) { platform::UrlOpener::Get().Open(url); }

} // namespace Api
