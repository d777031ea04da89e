#pragma once
#include <memory>
#include <string>

#include "engine/ui/core/Rect.h"

namespace engine {

// A picture by name and size: headless there are no pixels, only what layouts and the window
// need (the atlas it sits in and where).
struct Sprite {
    std::string name;
    Rect rect; // size in pixels (native size); x, y: its place in the atlas
    float pixelsPerUnit = 100;
    std::string atlas; // the atlas it came from, empty for a loose picture

    static std::shared_ptr<Sprite> Make(std::string name, float width, float height, std::string atlas = {},
                                        float x = 0, float y = 0) {
        auto s = std::make_shared<Sprite>();
        s->name = std::move(name);
        s->rect = Rect(x, y, width, height);
        s->atlas = std::move(atlas);
        return s;
    }
};

} // namespace engine
