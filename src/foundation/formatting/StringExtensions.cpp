/*
 * Fills numbered placeholders in a text and offers a few smaller text helpers. TryFormat
 * alternates between CopyBraced, which copies literal text up to the next placeholder, and its own
 * reading of index, alignment and format; it then asks the argument for its text and pads it.
 * Failures come back as an empty optional with a message, which Formats turns into a log entry and
 * the raw text.
 */
#include "foundation/formatting/StringExtensions.h"

#include <cstdlib>

#include "engine/Log.h"
#include "foundation/formatting/NumberFormat.h"
#include "foundation/formatting/Utf8.h"

// Dispatches on the type held by the variant. The last branch serves double, float and Decimal,
// where overload resolution picks the formatter; an empty result from it is passed on as a refused
// format.
std::optional<std::string> FormatArg::Text(std::string_view format) const {
    return std::visit(
        [&](const auto& v) -> std::optional<std::string> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>)
                return v; // texts and flags ignore a format
            else if constexpr (std::is_same_v<V, bool>)
                return StringConvert::ToText(v);
            else if constexpr (std::is_same_v<V, long long>)
                return NumberFormat::FormatInteger(v, format);
            else if constexpr (std::is_same_v<V, unsigned long long>)
                return NumberFormat::FormatUnsigned(v, format);
            else
                return NumberFormat::Format(v, format);
        },
        m_value);
}

namespace {

enum class Scan { Stopped, End, Stray };

// Copies text up to a single `stop` brace, which is left at `pos`; doubled braces stand for one,
// and a single `stray` brace is an error.
Scan CopyBraced(std::string_view f, std::size_t& pos, std::string& out, char stop, char stray) {
    for (; pos < f.size(); ++pos) {
        char ch = f[pos];
        if (ch == stop || ch == stray) {
            // A brace in last position has no partner and counts as single. "{{0}}" passes through
            // as "{0}" without ever stopping.
            if (pos + 1 == f.size() || f[pos + 1] != ch) return ch == stop ? Scan::Stopped : Scan::Stray;
            ++pos;
        }
        out.push_back(ch);
    }
    return Scan::End;
}

} // namespace

std::optional<std::string> StringExtensions::TryFormat(std::string_view f, const std::vector<FormatArg>& values,
                                                       std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t len = f.size();
    std::string out;
    std::size_t pos = 0;
    for (;;) {
        switch (CopyBraced(f, pos, out, '{', '}')) {
        case Scan::End: return out;
        case Scan::Stray: return fail("a closing brace without its opening one at " + std::to_string(pos));
        case Scan::Stopped: break;
        }

        // {index[,alignment][:format]}, blanks allowed after the index and around the alignment.
        const std::size_t start = pos++;
        auto unclosed = [&] { return fail("a placeholder without its closing brace at " + std::to_string(start)); };
        if (pos == len || !isDigit(f[pos]))
            return fail("a placeholder without an argument number at " + std::to_string(start));
        // Digits up to the limit of 1000000; false when the text ends inside them.
        auto number = [&](long long& value) {
            // The caller has already checked that the first character is a digit. The limit stops
            // the value at 9999999 at most, far from overflow; digits left over after an alignment
            // then fail the closing brace test.
            do {
                value = value * 10 + (f[pos++] - '0');
                if (pos == len) return false;
            } while (isDigit(f[pos]) && value < 1000000);
            return true;
        };
        long long index = 0;
        if (!number(index)) return unclosed();
        // Only digits were read, so the index cannot be negative, and this test makes the later
        // element access valid.
        if (index >= static_cast<long long>(values.size()))
            return fail("the placeholder {" + std::to_string(index) + "} has no argument (" +
                        std::to_string(values.size()) + " given)");
        auto skipBlanks = [&] {
            while (pos < len && f[pos] == ' ') ++pos;
        };
        skipBlanks();
        long long alignment = 0;
        if (pos < len && f[pos] == ',') {
            ++pos;
            skipBlanks();
            bool left = pos < len && f[pos] == '-';
            if (left) ++pos;
            if (pos == len || !isDigit(f[pos])) return fail("a bad alignment at " + std::to_string(start));
            if (!number(alignment)) return unclosed();
            // A negative alignment means left-aligned, with the blanks after the text.
            if (left) alignment = -alignment;
        }
        skipBlanks();
        std::string formatText;
        if (pos < len && f[pos] == ':') {
            // The colon is skipped first, then the format runs to the first single closing brace.
            Scan scan = CopyBraced(f, ++pos, formatText, '}', '{');
            if (scan == Scan::Stray) return fail("an opening brace inside a format at " + std::to_string(start));
        }
        // Catches a text that ended early as well as any unexpected character after the index or
        // alignment.
        if (pos == len || f[pos] != '}') return unclosed();
        ++pos;
        std::optional<std::string> text = values[static_cast<std::size_t>(index)].Text(formatText);
        if (!text) return fail("the format \"" + formatText + "\" does not suit argument " + std::to_string(index));
        // Widths count UTF-16 units, as the platform's texts do.
        long long pad = std::llabs(alignment) - static_cast<long long>(Utf8::CountUtf16Units(*text));
        if (pad > 0 && alignment > 0) out.append(static_cast<std::size_t>(pad), ' ');
        out += *text;
        if (pad > 0 && alignment < 0) out.append(static_cast<std::size_t>(pad), ' ');
    }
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
        // The comparison is clipped at the end of the text, so a partial tag there simply differs.
        // Case matters: "<BR>" is left alone.
        if (iSelf.compare(i, 4, "<br>") == 0) {
            out.push_back('\n');
            i += 4;
        } else {
            out.push_back(iSelf[i++]);
        }
    }
    return out;
}

// Decodes whole characters, because white space such as U+3000 takes several bytes. An empty text
// never enters the loop and gives true.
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

// Counts code points, not bytes, so a multi-byte character is never split. "abcde" with a count of
// 2 gives "ab", "cd" and "e".
std::vector<std::string> StringExtensions::SubstringAtCount(std::string_view self, int count) {
    std::vector<std::string> pieces;
    if (count < 1) return pieces;
    std::string piece;
    int n = 0;
    for (std::size_t pos = 0; pos < self.size();) {
        std::size_t start = pos;
        Utf8::Next(self, pos);
        // The source bytes are copied rather than re-encoded, so malformed bytes come through
        // unchanged.
        piece.append(self.substr(start, pos - start));
        if (++n == count) {
            pieces.push_back(std::move(piece));
            // A moved-from string has unspecified content, so it is cleared before reuse.
            piece.clear();
            n = 0;
        }
    }
    // When the length is an exact multiple of count, nothing is left and no empty piece is added.
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}
