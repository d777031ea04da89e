#include <gtest/gtest.h>

#include "platform/UrlOpener.h"

namespace {

TEST(WebAddress, OnlyHttpAndHttpsWithoutBlanksGoToTheBrowser) {
    EXPECT_TRUE(platform::UrlOpener::IsWebAddress("https://example.com/a?b=c"));
    EXPECT_TRUE(platform::UrlOpener::IsWebAddress("HTTP://example.com"));
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://", "https://a b", "http://a\nb", ""})
        EXPECT_FALSE(platform::UrlOpener::IsWebAddress(refused)) << refused;
}

} // namespace
