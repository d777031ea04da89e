#pragma once
#include <optional>
#include <string_view>

#include "engine/Math.h"
#include "engine/ui/graphics/UIVertex.h"

namespace AppPlayerView {

// The named colours of the screens. The rich-text codes of the same names differ from the table
// for orange and sky blue; each keeps its own value (texts take the codes, widgets the table).
struct ColorDefinition {
    static constexpr engine::Color32 black{0, 0, 0, 255};
    static constexpr engine::Color32 orange{255, 141, 120, 255};
    static constexpr engine::Color32 red{255, 0, 0, 255};
    static constexpr engine::Color32 white{255, 255, 255, 255};
    static constexpr engine::Color32 skyBlue{39, 123, 122, 255};
    static constexpr engine::Color32 mask{120, 120, 120, 255};

    // Colour tags' codes ("<color=#ff0000>").
    struct Code {
        static constexpr std::string_view black = "#000000";
        static constexpr std::string_view orange = "#ff8d00";
        static constexpr std::string_view red = "#ff0000";
        static constexpr std::string_view white = "#ffffff";
        static constexpr std::string_view skyBlue = "#277bde";
    };

    // The table by index, as the toggle helper names it: black 0, orange 1, red 2, white 3,
    // skyBlue 4; nothing for another index.
    static std::optional<engine::Color> ByIndex(int index) {
        switch (index) {
        case 0: return black.ToColor();
        case 1: return orange.ToColor();
        case 2: return red.ToColor();
        case 3: return white.ToColor();
        case 4: return skyBlue.ToColor();
        default: return std::nullopt;
        }
    }
};

} // namespace AppPlayerView
