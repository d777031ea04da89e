#pragma once
#include <memory>
#include <string>

namespace engine {

// A font by name; the window maps names to files. Measuring never depends on it.
struct Font {
    std::string name;
    static std::shared_ptr<Font> Named(std::string name) {
        auto f = std::make_shared<Font>();
        f->name = std::move(name);
        return f;
    }
};

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

} // namespace engine
