/*
 * Supplies the build's keys, salts, addresses and resource name, each from a platform setting or,
 * failing that, from a built-in value. The accessors pass a setting name, a fallback and a format
 * to the helpers Text, Address or Bytes, which check the setting and report a malformed one. Each
 * result is kept in a function-local static, so a setting must be in place before its accessor is
 * first called; later changes have no effect.
 */
#include "app/config/BuildSettings.h"

#include <cctype>
#include <optional>
#include <string_view>

#include "platform/Settings.h"

namespace App {
namespace {

// The cast to unsigned char is required: isalnum is undefined for a negative char, which a byte
// above 127 can be.
bool Alnum(std::string_view s, size_t length) {
    if (s.size() != length) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// An alnumLength of 0 accepts any text, even an empty one. The fallback itself is not checked, so
// a new built-in value must be given in the right form.
std::string Text(const char* name, std::string_view fallback, size_t alnumLength) {
    auto v = platform::Settings::Get(name);
    if (!v) return std::string(fallback);
    if (alnumLength != 0 && !Alnum(*v, alnumLength)) {
        // The report names the setting but leaves out its value, which may be a key.
        platform::Settings::ReportProblem(std::string("BuildSettings: the setting ") + name + " must be " +
                                          std::to_string(alnumLength) +
                                          " letters and digits; the built-in value is used");
        return std::string(fallback);
    }
    return *v;
}

std::string Address(const char* name, std::string_view fallback) {
    std::string v = Text(name, fallback, 0);
    while (!v.empty() && v.back() == '/') v.pop_back();
    if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) {
        platform::Settings::ReportProblem(std::string("BuildSettings: the setting ") + name +
                                          " must be an http or https address; the built-in value is used");
        return std::string(fallback);
    }
    return v;
}

// Takes exactly 32 digits in either case, with no prefix or spaces; anything else gives nullopt
// rather than a partial result.
std::optional<std::array<uint8_t, 16>> ParseHex16(std::string_view s) {
    if (s.size() != 32) return std::nullopt;
    std::array<uint8_t, 16> out{};
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i < 16; ++i) {
        // Two digits make one byte, high half first: "7f" gives 7 * 16 + 15 = 127.
        int hi = nibble(s[2 * i]), lo = nibble(s[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return out;
}

std::array<uint8_t, 16> Bytes(const char* name, std::string_view fallbackHex) {
    if (auto v = platform::Settings::Get(name)) {
        if (auto b = ParseHex16(*v)) return *b;
        platform::Settings::ReportProblem(std::string("BuildSettings: the setting ") + name +
                                          " must be 32 hexadecimal digits; the built-in value is used");
    }
    // Dereferenced without a test, so every built-in value passed in must itself be 32 hexadecimal
    // digits.
    return *ParseHex16(fallbackHex);
}

} // namespace

const std::string& BuildSettings::PreferenceKey() {
    static const std::string v = Text("preferences.key", "awueMBVVbzeF73LoTuwpT3CmAg0GYZAE", 32);
    return v;
}
const std::string& BuildSettings::PreferenceIv() {
    static const std::string v = Text("preferences.iv", "Pef4bjcL3hoo9udcmgWBVGZlkeogdIjz", 32);
    return v;
}
const std::array<uint8_t, 16>& BuildSettings::SaveFileKey() {
    static const std::array<uint8_t, 16> v = Bytes("savefile.key", "c4fdc5af827afda39d32b222439c7ff7");
    return v;
}
const std::array<uint8_t, 16>& BuildSettings::SaveFileIv() {
    static const std::array<uint8_t, 16> v = Bytes("savefile.iv", "ac8cad5c026a516d1daa433bd10959ab");
    return v;
}
const std::string& BuildSettings::RequestSalt() {
    static const std::string v = Text("api.check_salt", "aocG0wcEF6OPsk09ii7Zmx7sPxHinQOI1a1MybyA", 40);
    return v;
}
const std::string& BuildSettings::BundleScrambleKey() {
    static const std::string v =
        Text("bundle.scramble_key", "EvPLXkTaglb9uIEs9siF00GTWwP2i5cLkADVy8tKCgpRjdlvsEGMkchwfxEOs6YG", 64);
    return v;
}
const std::string& BuildSettings::DebugKey() {
    static const std::string v = Text("api.debug_key", "AWEwsmxCQfdH4gayWfFXNeCaJORhoKvh", 32);
    return v;
}
const std::string& BuildSettings::ServerDebugKey() {
    static const std::string v = Text("server.debug_key", "FTb0Fwc", 7);
    return v;
}
// Callers can append a path that starts with "/", since a configured address has lost its trailing
// slashes.
const std::string& BuildSettings::ServerBaseUrl() {
    static const std::string v = Address("server.base_url", "http://127.0.0.1:8080");
    return v;
}
const std::string& BuildSettings::ContentBaseUrl() {
    static const std::string v = Address("content.base_url", "http://127.0.0.1:8080/content");
    return v;
}
const std::string& BuildSettings::BuildManifestResource() {
    static const std::string v = Text("build.manifest_resource", "BuildManifest", 0);
    return v;
}

// Calls every accessor for its side effect: all values are fixed now and all malformed settings
// are reported together, instead of one by one at first use. A new accessor has to be added here
// as well.
void BuildSettings::ReadAll() {
    PreferenceKey();
    PreferenceIv();
    SaveFileKey();
    SaveFileIv();
    RequestSalt();
    BundleScrambleKey();
    DebugKey();
    ServerDebugKey();
    ServerBaseUrl();
    ContentBaseUrl();
    BuildManifestResource();
}

} // namespace App
