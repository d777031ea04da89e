#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Qv {

// Typed preferences whose names and values reach the platform store only encrypted (Rijndael,
// 256-bit key and block, CBC, zero padding, Base64). A value is stored with a padding suffix
// ("-1234567..."), which reading cuts off again at its last occurrence.
class EncryptedPreferences {
public:
    static void SetString(std::string_view name, std::string_view value);
    // The default when nothing is stored, or when the stored value cannot be read back (logged).
    static std::string GetString(std::string_view name, std::string_view defaultValue);
    static void SetInt(std::string_view name, int32_t value);
    static int32_t GetInt(std::string_view name, int32_t defaultValue);
    static void SetFloat(std::string_view name, float value);
    static float GetFloat(std::string_view name, float defaultValue);
    // Written "True" / "False"; read in any letter case.
    static void SetBool(std::string_view name, bool value);
    static bool GetBool(std::string_view name, bool defaultValue);
    static void DeleteKey(std::string_view name);
    // Flushes the platform store to the device.
    static void Save();

    // The stored forms, for tests and tools.
    static std::string StoredName(std::string_view name);
    static std::string StoredValue(std::string_view value);
    // "-" and the digits of 1..n mod 10, n = 7 + (length mod 8).
    static std::string PaddingSuffix(size_t utf16Length);
    // Text forms of the typed values, and their parsers (nothing-parsed -> false).
    static std::string FloatText(float value);
    static bool ParseInt(std::string_view text, int32_t& out);
    static bool ParseFloat(std::string_view text, float& out);
    static bool ParseBool(std::string_view text, bool& out);

private:
    struct Keys {
        std::string s_Key;
        std::string s_Iv;
    };
    static const Keys& Settings();
};

} // namespace Qv
