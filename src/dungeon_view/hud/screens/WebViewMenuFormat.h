#pragma once
#include <string>

#include "ui/MenuSize.h"

namespace PlayerView {

// The server pages the HUD's screens show, by their paths on the API server's address.
struct WebUrl {
    static constexpr const char* ApiUrl_Help = "Webview/Help";
};

// What the HUD hands a web-view screen: its frame, title, page and the page's margins.
struct WebViewMenuFormat {
    AppPlayerView::MenuSize menuSize = AppPlayerView::MenuSize::L;
    std::string title;
    std::string url;
    std::string suffix;
    std::string query;
    int marginTop = 0;
    int marginBottom = 0;
    int marginSide = 0;
};

} // namespace PlayerView
