#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/config/BuildSettings.h"
#include "platform/Settings.h"
#include "support/LogCapture.h"

namespace {

// The build settings are read once, at their first use; each case runs in a fresh copy of the
// test program so that it sees its own settings.
void InFreshProcess(bool (*body)()) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(body() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

} // namespace

TEST(BuildSettingsDeathTest, SettingsReplaceTheBuiltInValues) {
    InFreshProcess([] {
        using B = App::BuildSettings;
        platform::Settings::SetOverride("api.check_salt", std::string(40, 's'));
        platform::Settings::SetOverride("savefile.key", "00112233445566778899AABBCCDDEEFF");
        platform::Settings::SetOverride("server.base_url", "https://game.example/");
        setenv("DUNGEON_API_DEBUG_KEY", std::string(32, 'd').c_str(), 1);
        LogCapture log;
        return B::RequestSalt() == std::string(40, 's') && B::SaveFileKey()[1] == 0x11 &&
               B::SaveFileKey()[15] == 0xff && B::ServerBaseUrl() == "https://game.example" &&
               B::DebugKey() == std::string(32, 'd') && B::PreferenceKey().size() == 32 &&
               B::BundleScrambleKey().size() == 64 && log.Lines().empty();
    });
}

// A value that breaks its rule is refused for the built-in one; the log names the setting,
// never the value.
TEST(BuildSettingsDeathTest, BadValuesAreRefusedWithoutBeingLogged) {
    InFreshProcess([] {
        using B = App::BuildSettings;
        platform::Settings::SetOverride("preferences.key", "secret-but-too-short");
        platform::Settings::SetOverride("savefile.iv", "secret-not-hex-secret-not-hex-xx");
        platform::Settings::SetOverride("content.base_url", "file:///secret/path");
        LogCapture log;
        const bool refused = B::PreferenceKey() != "secret-but-too-short" && B::PreferenceKey().size() == 32 &&
                             B::ContentBaseUrl().rfind("http", 0) == 0;
        B::SaveFileIv();
        bool named = log.Contains("preferences.key") && log.Contains("savefile.iv") && log.Contains("content.base_url");
        for (const auto& line : log.Lines())
            if (line.text.find("secret") != std::string::npos) return false;
        return refused && named;
    });
}
