/*
 * Gives debug text a set of decorator calls that can be nested, each copying its view into a new
 * string.
 */
#pragma once
#include <string>
#include <string_view>

#include "engine/Math.h"

// Text decorators for debug output; each returns its text unchanged, without markup.
class DebugLogStringExtensions {
public:
    // The colour parameter is unnamed because it has no effect on the result; the size and the tag
    // below are treated the same way.
    static std::string Coloring(std::string_view text, engine::Color) { return std::string(text); }
    static std::string Resize(std::string_view text, int) { return std::string(text); }
    static std::string Tag(std::string_view text, std::string_view) { return std::string(text); }
    // The returned string owns its characters, so it stays valid after the viewed text is gone.
    static std::string Red(std::string_view text) { return std::string(text); }
    static std::string Green(std::string_view text) { return std::string(text); }
    static std::string Blue(std::string_view text) { return std::string(text); }
    static std::string Yellow(std::string_view text) { return std::string(text); }
    static std::string Small(std::string_view text) { return std::string(text); }
    static std::string Medium(std::string_view text) { return std::string(text); }
    static std::string Large(std::string_view text) { return std::string(text); }
    static std::string Bold(std::string_view text) { return std::string(text); }
    static std::string Italic(std::string_view text) { return std::string(text); }
};
