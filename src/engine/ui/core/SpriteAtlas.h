#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/core/Sprite.h"

namespace engine {

// A named set of sprites (headless: names and pixel rectangles in one picture).
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name = {}) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    // Adds a sprite of that name and rectangle, its atlas set to this one.
    std::shared_ptr<Sprite> Add(std::string spriteName, Rect rect) {
        auto s = Sprite::Make(std::move(spriteName), rect.width, rect.height, m_name, rect.x, rect.y);
        m_sprites.push_back(s);
        return s;
    }
    std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const {
        for (const auto& s : m_sprites)
            if (s->name == spriteName) return s;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return m_sprites; }
    int spriteCount() const { return static_cast<int>(m_sprites.size()); }

private:
    std::string m_name;
    std::vector<std::shared_ptr<Sprite>> m_sprites;
};

} // namespace engine
