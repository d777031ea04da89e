#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace window {

// A run of text in one colour on one line.
struct TextSpan {
    std::string text;
    engine::Color color;
};

// Text as the renderer draws it: lines of coloured spans. "<color=#rrggbb>" and
// "<color=#rrggbbaa>" colour what they enclose (nested ones stack); every other tag (<b>,
// <size=..>, ...) is dropped and its text kept; a "<" that opens no tag is shown as it is.
class RichText {
public:
    static std::vector<std::vector<TextSpan>> Parse(std::string_view text, engine::Color base, bool richText = true);
};

} // namespace window
