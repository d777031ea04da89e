#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace App {

// The keys, salts and addresses that a build carries, read once from the settings
// (platform::Settings: overrides, environment, settings file) with built-in defaults.
// A value that breaks its rule is refused with a line naming the setting (never the value),
// through platform::Settings::ReportProblem, and the default is used. None of these values is ever logged.
class BuildSettings {
public:
    // "preferences.key" and "preferences.iv": 32 letters and digits each.
    static const std::string& PreferenceKey();
    static const std::string& PreferenceIv();
    // "savefile.key" and "savefile.iv": 16 bytes each, written as 32 hexadecimal digits.
    static const std::array<uint8_t, 16>& SaveFileKey();
    static const std::array<uint8_t, 16>& SaveFileIv();
    // "api.check_salt": 40 letters and digits, shared with the game server.
    static const std::string& RequestSalt();
    // "bundle.scramble_key": 64 letters and digits; its two halves unscramble downloaded bundles.
    static const std::string& BundleScrambleKey();
    // "api.debug_key": the access key of the debug requests, 32 letters and digits.
    static const std::string& DebugKey();
    // "server.debug_key": the production server entry's 7-character debug key.
    static const std::string& ServerDebugKey();
    // "server.base_url": base address of the game API server (no trailing "/").
    static const std::string& ServerBaseUrl();
    // "content.base_url": base address of the content server (no trailing "/").
    static const std::string& ContentBaseUrl();
    // "build.manifest_resource": resource path of the build manifest text.
    static const std::string& BuildManifestResource();

    // Reads every value now, so that the settings' problems are reported at start-up rather
    // than at a value's first use.
    static void ReadAll();
};

} // namespace App
