/*
 * Builds form bodies by escaping each key and value through libcurl and joining them.
 */
#include "platform/http/HttpForm.h"

#include <climits>

#include "platform/http/CurlLibrary.h"

namespace platform {

std::string HttpForm::Escape(std::string_view text) {
    // A length of 0 would make curl measure the text itself, and a view need not end in a null.
    if (text.empty() || text.size() > static_cast<size_t>(INT_MAX)) return {};
    const CurlLibrary* curl = CurlLibrary::Get();
    if (!curl) return {};
    char* escaped = curl->easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) return {};
    std::string out(escaped);
    curl->free(escaped);
    return out;
}

std::string HttpForm::Encode(std::span<const std::pair<std::string, std::string>> fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        // The "=" is appended even for an empty key, so out is non-empty after the first pair.
        if (!out.empty()) out.push_back('&');
        out.append(Escape(key)).push_back('=');
        out.append(Escape(value));
    }
    return out;
}

} // namespace platform
