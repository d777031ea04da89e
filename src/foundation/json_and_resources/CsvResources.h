#pragma once
#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "foundation/json_and_resources/AbstractResources.h"
#include "foundation/collections/EnumUtility.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "foundation/collections/OrderedDict.h"
#include "platform/Text.h"

namespace App {

// A keyed registry with parsers for the compact cell texts of authored tables. An empty cell
// gives the neutral value; a cell that does not parse is logged and gives the neutral value too.
template <class K, class T> class CsvResources : public AbstractResources<K, T> {
protected:
    static int parseInt(std::string_view text) { return ParseNumber<int>(text, "parseInt"); }
    static long long parseLong(std::string_view text) { return ParseNumber<long long>(text, "parseLong"); }
    static double parseDouble(std::string_view text) { return ParseNumber<double>(text, "parseDouble"); }
    static float parseFloat(std::string_view text) { return ParseNumber<float>(text, "parseFloat"); }
    static bool parseBool(std::string_view text) {
        if (text.empty()) return false;
        std::string lower;
        for (char c : platform::Text::Trim(text))
            lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        if (lower == "true") return true;
        if (lower != "false") Bad("parseBool", text);
        return false;
    }

    // Blanks removed, split at ";".
    static std::vector<std::string> parseStringList(std::string_view text) {
        if (text.empty()) return {};
        return Split(RemoveBlanks(text), ';');
    }
    // "a=1;b;c=x": (a, 1), (b, default), (c, 0).
    static std::vector<std::pair<std::string, int>> parseStringIntList(std::string_view text, int defaultValue) {
        std::vector<std::pair<std::string, int>> out;
        if (text.empty()) return out;
        for (const std::string& item : Split(RemoveBlanks(text), ';')) {
            std::size_t eq = item.find('=');
            if (eq == std::string::npos)
                out.emplace_back(item, defaultValue);
            else
                out.emplace_back(item.substr(0, eq), TryNumber<int>(std::string_view(item).substr(eq + 1)).value_or(0));
        }
        return out;
    }
    // The pairs of parseStringIntList; a repeated key is logged and the first one kept.
    static OrderedDict<std::string, int> parseStringIntDict(std::string_view text, int defaultValue) {
        OrderedDict<std::string, int> out;
        for (auto& [key, value] : parseStringIntList(text, defaultValue)) {
            if (out.contains(key)) {
                engine::Log::Error("CsvResources.parseStringIntDict: the key \"" + key + "\" is repeated in \"" +
                                   std::string(text) + "\"");
                continue;
            }
            out.add(key, value);
        }
        return out;
    }
    // "key=5" (blanks kept): the key and the integer, 0 when missing or not parsable.
    static std::pair<std::string, int> parseStringIntPair(std::string_view text) {
        auto [key, value] = SplitPair(text);
        return {key, TryNumber<int>(value).value_or(0)};
    }
    static std::pair<std::string, float> parseStringFloatPair(std::string_view text) {
        auto [key, value] = SplitPair(text);
        return {key, TryNumber<float>(value).value_or(0.0f)};
    }

    template <DescribedEnum E> static E parseEnumType(std::string_view text) {
        if (text.empty()) return E{};
        if (std::optional<E> e = EnumUtility::TryParse<E>(text)) return *e;
        Bad("parseEnumType", text);
        return E{};
    }
    template <DescribedEnum E> static std::vector<E> parseEnumList(std::string_view text) {
        std::vector<E> out;
        if (text.empty()) return out;
        for (const std::string& item : Split(RemoveBlanks(text), ';')) {
            if (std::optional<E> e = EnumUtility::TryParse<E>(item))
                out.push_back(*e);
            else
                Bad("parseEnumList", item);
        }
        return out;
    }
    // "FIRE=a;WATER": FIRE -> "a", WATER -> "", in text order.
    template <DescribedEnum E> static OrderedDict<E, std::string> parseOrderedEnumStringDict(std::string_view text) {
        OrderedDict<E, std::string> out;
        if (text.empty()) return out;
        for (const std::string& item : Split(RemoveBlanks(text), ';')) {
            std::size_t eq = item.find('=');
            std::string name = item.substr(0, eq);
            std::optional<E> e = EnumUtility::TryParse<E>(name);
            if (!e) {
                Bad("parseOrderedEnumStringDict", name);
                continue;
            }
            out.set(*e, eq == std::string::npos ? std::string() : item.substr(eq + 1));
        }
        return out;
    }

    // "Name=abc;Tags=[x+y]" read as a record whose fields are texts (and lists of texts).
    template <JsonDetail::Record R> static std::optional<R> parseClass(std::string_view text) {
        if (text.empty()) return std::nullopt;
        std::string json = "{";
        bool first = true;
        for (const std::string& item : Split(text, ';')) {
            std::vector<std::string> kv = Split(item, '=');
            if (kv.size() != 2) {
                engine::Log::Warning("Invalid key-value pair");
                continue;
            }
            if (!first) json += ",";
            first = false;
            json += Quote(kv[0]) + ":";
            const std::string& value = kv[1];
            if (!value.empty() && value.front() == '[') {
                std::string inner = value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string();
                json += "[";
                bool firstPart = true;
                for (const std::string& part : Split(inner, '+')) {
                    if (!firstPart) json += ",";
                    firstPart = false;
                    json += Quote(part);
                }
                json += "]";
            } else {
                json += Quote(value);
            }
        }
        json += "}";
        return JsonUtils::Deserialize<R>(json);
    }

private:
    static void Bad(const char* parser, std::string_view text) {
        engine::Log::Error(std::string("CsvResources.") + parser + ": cannot read \"" + std::string(text) + "\"");
    }
    // Blanks around the number and a leading "+" are allowed, as the platform's number parse allows them.
    template <class N> static std::optional<N> TryNumber(std::string_view text) {
        text = platform::Text::Trim(text);
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        if (text.empty()) return std::nullopt;
        N value{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    }
    template <class N> static N ParseNumber(std::string_view text, const char* parser) {
        if (text.empty()) return N{};
        if (std::optional<N> v = TryNumber<N>(text)) return *v;
        Bad(parser, text);
        return N{};
    }
    static std::string RemoveBlanks(std::string_view text) {
        std::string out;
        for (char c : text)
            if (!platform::Text::IsBlank(c)) out.push_back(c);
        return out;
    }
    static std::vector<std::string> Split(std::string_view text, char separator) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (;;) {
            std::size_t at = text.find(separator, start);
            parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
            if (at == std::string_view::npos) return parts;
            start = at + 1;
        }
    }
    static std::pair<std::string, std::string_view> SplitPair(std::string_view text) {
        std::size_t eq = text.find('=');
        if (eq == std::string_view::npos) return {std::string(text), std::string_view()};
        return {std::string(text.substr(0, eq)), text.substr(eq + 1)};
    }
    static std::string Quote(const std::string& s) {
        std::string out = "\"";
        for (char c : s) {
            if (c == '"' || c == '\\') out.push_back('\\');
            if (static_cast<unsigned char>(c) < 0x20) continue;
            out.push_back(c);
        }
        return out + "\"";
    }
};

} // namespace App
