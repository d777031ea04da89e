#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "foundation/formatting/StringConvert.h"
#include "platform/Decimal.h"

// One argument of composite formatting: a text, an integer, a floating number, a decimal or a
// flag. Enumerations arrive as their member's name (when described) and other values as their text.
class FormatArg {
public:
    using Value = std::variant<std::string, long long, unsigned long long, double, float, bool, platform::Decimal>;

    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, FormatArg>)
        FormatArg(const T& v) { // NOLINT: any value converts, as in composite formatting
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, bool>)
            m_value = v;
        else if constexpr (std::is_integral_v<U> && !std::is_same_v<U, char> && std::is_signed_v<U>)
            m_value = static_cast<long long>(v);
        else if constexpr (std::is_integral_v<U> && !std::is_same_v<U, char>)
            m_value = static_cast<unsigned long long>(v);
        else if constexpr (std::is_same_v<U, float>)
            m_value = v;
        else if constexpr (std::is_floating_point_v<U>)
            m_value = static_cast<double>(v);
        else if constexpr (std::is_same_v<U, platform::Decimal>)
            m_value = v;
        else
            m_value = StringConvert::ToText(v);
    }
    const Value& value() const { return m_value; }
    // The text with a format string ("N0", "###.00"); nothing when the
    // format does not suit the value.
    std::optional<std::string> Text(std::string_view format) const;

private:
    Value m_value;
};

class StringExtensions {
public:
    // Composite formatting: "{n}" (with an optional ",alignment" and ":format") is replaced by
    // argument n; "{{" and "}}" stand for single braces. A stray brace, a missing argument or
    // an unusable format is logged and the text comes back unformatted.
    static std::string Formats(std::string_view iSelf, const std::vector<FormatArg>& iValues);
    template <class... Args> static std::string Formats(std::string_view iSelf, const Args&... args) {
        return Formats(iSelf, std::vector<FormatArg>{FormatArg(args)...});
    }
    // The composite formatting alone: nothing when the text or its arguments do not fit.
    static std::optional<std::string> TryFormat(std::string_view format, const std::vector<FormatArg>& values,
                                                std::string* error = nullptr);

    // Every "<br>" becomes a line feed.
    static std::string ConvertLineFeedCode(std::string_view iSelf);
    // True for none, an empty text, or white space only (Unicode white space included).
    static bool IsNullOrWhiteSpace(const char* iSelf) { return !iSelf || IsNullOrWhiteSpace(std::string_view(iSelf)); }
    static bool IsNullOrWhiteSpace(std::string_view iSelf);
    static bool IsNullOrWhiteSpace(const std::string& iSelf) { return IsNullOrWhiteSpace(std::string_view(iSelf)); }
    static bool IsNullOrWhiteSpace(const std::optional<std::string>& iSelf) {
        return !iSelf || IsNullOrWhiteSpace(std::string_view(*iSelf));
    }
    template <class T> static bool IsNotNullOrWhiteSpace(const T& iSelf) { return !IsNullOrWhiteSpace(iSelf); }
    // Pieces of `count` characters, the last one shorter; none for an empty text or a count
    // below 1.
    static std::vector<std::string> SubstringAtCount(std::string_view self, int count);
};
