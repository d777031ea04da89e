#include "foundation/StringExtensions.h"

#include <cctype>
#include <cstdlib>

#include "engine/Log.h"
#include "foundation/NumberFormat.h"
#include "foundation/Utf8.h"

std::optional<std::string> FormatArg::Text(std::string_view format) const {
    return std::visit(
        [&](const auto& v) -> std::optional<std::string> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return v; // texts ignore a format
            } else if constexpr (std::is_same_v<V, bool>) {
                return StringConvert::ToText(v);
            } else if constexpr (std::is_same_v<V, long long>) {
                if (format.empty()) return StringConvert::ToText(v);
                return NumberFormat::FormatInteger(v, format);
            } else if constexpr (std::is_same_v<V, unsigned long long>) {
                if (format.empty()) return StringConvert::ToText(v);
                if (v <= 9223372036854775807ULL) return NumberFormat::FormatInteger(static_cast<long long>(v), format);
                return NumberFormat::Format(static_cast<double>(v), format);
            } else {
                if (format.empty()) return StringConvert::ToText(v);
                return NumberFormat::Format(static_cast<double>(v), format);
            }
        },
        m_value);
}

std::optional<std::string> StringExtensions::TryFormat(std::string_view f, const std::vector<FormatArg>& values,
                                                       std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string out;
    std::size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            return fail("a closing brace without its opening one at " + std::to_string(i));
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        std::size_t start = i++;
        auto skipBlanks = [&] {
            while (i < f.size() && f[i] == ' ') ++i;
        };
        skipBlanks();
        if (i >= f.size() || !std::isdigit(static_cast<unsigned char>(f[i])))
            return fail("a placeholder without an argument number at " + std::to_string(start));
        long long index = 0;
        while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i]))) {
            index = index * 10 + (f[i] - '0');
            if (index > 1000000) return fail("an argument number out of range at " + std::to_string(start));
            ++i;
        }
        skipBlanks();
        long long alignment = 0;
        if (i < f.size() && f[i] == ',') {
            ++i;
            skipBlanks();
            bool left = i < f.size() && f[i] == '-';
            if (left) ++i;
            if (i >= f.size() || !std::isdigit(static_cast<unsigned char>(f[i])))
                return fail("a bad alignment at " + std::to_string(start));
            while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i]))) {
                alignment = alignment * 10 + (f[i] - '0');
                if (alignment > 100000) return fail("an alignment out of range at " + std::to_string(start));
                ++i;
            }
            if (left) alignment = -alignment;
            skipBlanks();
        }
        std::string spec;
        if (i < f.size() && f[i] == ':') {
            ++i;
            while (i < f.size() && f[i] != '}') {
                if (f[i] == '{') return fail("an opening brace inside a format at " + std::to_string(start));
                spec.push_back(f[i++]);
            }
        }
        if (i >= f.size() || f[i] != '}') return fail("a placeholder without its closing brace at " + std::to_string(start));
        ++i;
        if (index >= static_cast<long long>(values.size()))
            return fail("the placeholder {" + std::to_string(index) + "} has no argument (" +
                        std::to_string(values.size()) + " given)");
        std::optional<std::string> text = values[static_cast<std::size_t>(index)].Text(spec);
        if (!text) return fail("the format \"" + spec + "\" does not suit argument " + std::to_string(index));
        auto width = static_cast<long long>(Utf8::CountCodePoints(*text));
        long long pad = std::llabs(alignment) - width;
        if (pad > 0 && alignment > 0) out.append(static_cast<std::size_t>(pad), ' ');
        out += *text;
        if (pad > 0 && alignment < 0) out.append(static_cast<std::size_t>(pad), ' ');
    }
    return out;
}

std::string StringExtensions::Formats(std::string_view iSelf, const std::vector<FormatArg>& iValues) {
    std::string error;
    if (std::optional<std::string> text = TryFormat(iSelf, iValues, &error)) return *text;
    engine::Log::Error("StringExtensions.Formats: cannot format \"" + std::string(iSelf) + "\": " + error);
    return std::string(iSelf);
}

std::string StringExtensions::ConvertLineFeedCode(std::string_view iSelf) {
    std::string out;
    out.reserve(iSelf.size());
    for (std::size_t i = 0; i < iSelf.size();) {
        if (iSelf.compare(i, 4, "<br>") == 0) {
            out.push_back('\n');
            i += 4;
        } else {
            out.push_back(iSelf[i++]);
        }
    }
    return out;
}

bool StringExtensions::IsNullOrWhiteSpace(std::string_view iSelf) {
    for (std::size_t pos = 0; pos < iSelf.size();) {
        char32_t c = Utf8::Next(iSelf, pos);
        bool space = (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
                     (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
                     c == 0x3000;
        if (!space) return false;
    }
    return true;
}

std::vector<std::string> StringExtensions::SubstringAtCount(std::string_view self, int count) {
    std::vector<std::string> pieces;
    if (count < 1) return pieces;
    std::string piece;
    int n = 0;
    for (std::size_t pos = 0; pos < self.size();) {
        std::size_t start = pos;
        Utf8::Next(self, pos);
        piece.append(self.substr(start, pos - start));
        if (++n == count) {
            pieces.push_back(std::move(piece));
            piece.clear();
            n = 0;
        }
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}
