#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/core/Sprite.h"

namespace engine {

// A named set of sprites: names and pixel rectangles in one picture. Stored as a PNG (the
// picture) and a JSON index: {"Atlas": name, "Texture": file, "Width", "Height",
// "PixelsPerUnit", "Sprites": [{"Name", "X", "Y", "W", "H"}]}. Headless needs only the index.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name = {}) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    // The picture's file name beside the index, and its size in pixels.
    const std::string& texture() const { return m_texture; }
    void SetTexture(std::string file, int width, int height) {
        m_texture = std::move(file);
        m_width = width;
        m_height = height;
    }
    int width() const { return m_width; }
    int height() const { return m_height; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    void SetPixelsPerUnit(float ppu) { m_pixelsPerUnit = ppu; }

    // Adds a sprite of that name and rectangle, its atlas set to this one.
    std::shared_ptr<Sprite> Add(std::string spriteName, Rect rect) {
        auto s = Sprite::Make(std::move(spriteName), rect.width, rect.height, m_name, rect.x, rect.y);
        s->pixelsPerUnit = m_pixelsPerUnit;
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

    // Reads the index; null with the reason when it is not usable (a sprite outside the
    // picture, a negative size, a name twice). The name stands when the index gives none.
    static std::shared_ptr<SpriteAtlas> FromIndexJson(std::string_view json, std::string name,
                                                      std::string* error = nullptr);
    std::string ToIndexJson() const;

private:
    std::string m_name;
    std::string m_texture;
    int m_width = 0;
    int m_height = 0;
    float m_pixelsPerUnit = 100;
    std::vector<std::shared_ptr<Sprite>> m_sprites;
};

} // namespace engine
