#include "app/storage/EncryptedPreferences.h"

#include <charconv>
#include <unordered_map>

#include "app/config/BuildSettings.h"
#include "app/storage/Encrypt.h"
#include "engine/Log.h"
#include "foundation/formatting/Utf8.h"
#include "platform/PreferenceStore.h"
#include "platform/Text.h"

namespace Qv {
namespace {

constexpr std::string_view kSuffixStart = "-1234567";

// The whole text (spaces around it and a leading "+" allowed) as a number; `out` is left
// alone when it does not parse.
template <class T> bool ParseNumber(std::string_view text, T& out) {
    text = platform::Text::Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T v{};
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    out = v;
    return true;
}

// A name always maps to the same stored name; the cipher runs once per name.
const std::string& CachedStoredName(std::string_view name) {
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static std::unordered_map<std::string, std::string, Hash, std::equal_to<>> s_names;
    auto it = s_names.find(name);
    if (it == s_names.end()) it = s_names.emplace(std::string(name), EncryptedPreferences::StoredName(name)).first;
    return it->second;
}

} // namespace

const EncryptedPreferences::Keys& EncryptedPreferences::Settings() {
    static const Keys keys{App::BuildSettings::PreferenceKey(), App::BuildSettings::PreferenceIv()};
    return keys;
}

std::string EncryptedPreferences::PaddingSuffix(size_t utf16Length) {
    const size_t n = 7 + utf16Length % 8;
    std::string p = "-";
    for (size_t i = 1; i <= n; ++i) p.push_back(static_cast<char>('0' + i % 10));
    return p;
}

std::string EncryptedPreferences::StoredName(std::string_view name) {
    const Keys& k = Settings();
    return Encrypt::encryptData(name, k.s_Key, k.s_Iv);
}

std::string EncryptedPreferences::StoredValue(std::string_view value) {
    const Keys& k = Settings();
    std::string padded(value);
    padded += PaddingSuffix(Utf8::CountUtf16Units(value));
    return Encrypt::encryptData(padded, k.s_Key, k.s_Iv);
}

void EncryptedPreferences::SetString(std::string_view name, std::string_view value) {
    platform::PreferenceStore::Default().SetString(CachedStoredName(name), StoredValue(value));
}

std::string EncryptedPreferences::GetString(std::string_view name, std::string_view defaultValue) {
    const std::string* raw = platform::PreferenceStore::Default().Find(CachedStoredName(name));
    if (!raw || raw->empty()) return std::string(defaultValue);
    const Keys& k = Settings();
    std::string plain = Encrypt::decryptData(std::string_view(*raw), k.s_Key, k.s_Iv);
    const size_t cut = plain.rfind(kSuffixStart);
    if (cut == std::string::npos) {
        engine::Log::Warning("EncryptedPreferences: a stored value cannot be read back; the default is used");
        return std::string(defaultValue);
    }
    plain.resize(cut);
    return plain;
}

std::string EncryptedPreferences::FloatText(float value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

bool EncryptedPreferences::ParseInt(std::string_view text, int32_t& out) { return ParseNumber(text, out); }

bool EncryptedPreferences::ParseFloat(std::string_view text, float& out) { return ParseNumber(text, out); }

bool EncryptedPreferences::ParseBool(std::string_view text, bool& out) {
    text = platform::Text::Trim(text);
    auto equalsIgnoreCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char c = a[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != b[i]) return false;
        }
        return true;
    };
    if (equalsIgnoreCase(text, "true")) return out = true, true;
    if (equalsIgnoreCase(text, "false")) return out = false, true;
    return false;
}

void EncryptedPreferences::SetInt(std::string_view name, int32_t value) { SetString(name, std::to_string(value)); }

int32_t EncryptedPreferences::GetInt(std::string_view name, int32_t defaultValue) {
    int32_t v = defaultValue;
    return ParseInt(GetString(name, std::to_string(defaultValue)), v) ? v : defaultValue;
}

void EncryptedPreferences::SetFloat(std::string_view name, float value) { SetString(name, FloatText(value)); }

float EncryptedPreferences::GetFloat(std::string_view name, float defaultValue) {
    float v = defaultValue;
    return ParseFloat(GetString(name, FloatText(defaultValue)), v) ? v : defaultValue;
}

void EncryptedPreferences::SetBool(std::string_view name, bool value) { SetString(name, value ? "True" : "False"); }

bool EncryptedPreferences::GetBool(std::string_view name, bool defaultValue) {
    bool v = defaultValue;
    return ParseBool(GetString(name, defaultValue ? "True" : "False"), v) ? v : defaultValue;
}

void EncryptedPreferences::DeleteKey(std::string_view name) {
    platform::PreferenceStore::Default().DeleteKey(CachedStoredName(name));
}

void EncryptedPreferences::Save() { platform::PreferenceStore::Default().Save(); }

} // namespace Qv
