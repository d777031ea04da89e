/*
 * Turns marked-up text into lines of coloured spans in a single pass from left to right.
 * Characters gather in a run, and the run becomes a span when a line break, a recognised tag or
 * the end of the text cuts it off. A stack of colours, with the base colour at the bottom, decides
 * what each span is painted in. Neither a line break nor a tag other than color touches the stack,
 * so an open colour carries on over the following lines.
 */
#include "window/RichText.h"

#include <charconv>
#include <optional>

namespace window {

namespace {

// Takes the digits after "#" as one number and needs to consume them all, so "#12345g" yields
// nothing.
std::optional<engine::Color> HexColour(std::string_view hex) {
    if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(hex.data() + 1, hex.data() + hex.size(), value, 16);
    if (ec != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
    // Six digits get an opaque alpha appended: "#ff8000" becomes 0xff8000ff, and both lengths then
    // unpack alike.
    if (hex.size() == 7) value = value << 8 | 0xff;
    return engine::Color{static_cast<float>(value >> 24 & 0xff) / 255.0f,
                         static_cast<float>(value >> 16 & 0xff) / 255.0f,
                         static_cast<float>(value >> 8 & 0xff) / 255.0f, static_cast<float>(value & 0xff) / 255.0f};
}

bool IsTagName(std::string_view name) {
    static constexpr std::string_view kTags[] = {"b", "i", "size", "material", "quad", "color"};
    for (std::string_view t : kTags)
        if (name == t) return true;
    return false;
}

} // namespace

std::vector<std::vector<TextSpan>> RichText::Parse(std::string_view text, engine::Color base, bool richText) {
    std::vector<std::vector<TextSpan>> lines(1);
    std::vector<engine::Color> colours{base};
    std::string run;
    auto flush = [&] {
        // The moved-from string has no promised content, hence the explicit clear after it.
        if (!run.empty()) lines.back().push_back({std::move(run), colours.back()});
        run.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            flush();
            lines.emplace_back();
            continue;
        }
        if (richText && c == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                const bool closing = tag.starts_with('/');
                if (closing) tag.remove_prefix(1);
                const std::string_view name = tag.substr(0, tag.find('='));
                if (IsTagName(name)) {
                    // The text so far must be cut off before the stack changes, or it would take
                    // the new colour.
                    flush();
                    if (name == "color") {
                        if (closing) {
                            // The base colour stays even when closing tags outnumber opening ones,
                            // so colours.back() is valid.
                            if (colours.size() > 1) colours.pop_back();
                        } else {
                            const size_t eq = tag.find('=');
                            std::string_view value =
                                eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
                            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                                value = value.substr(1, value.size() - 2);
                            // An unreadable value pushes the current colour again, so that its
                            // closing tag has an entry of its own to pop.
                            colours.push_back(HexColour(value).value_or(colours.back()));
                        }
                    }
                    i = close;
                    continue;
                }
            }
        }
        run.push_back(c);
    }
    flush();
    return lines;
}

} // namespace window
