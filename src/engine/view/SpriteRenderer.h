#pragma once
#include <memory>

#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/ui/core/Sprite.h"

namespace engine {

// A sprite drawn in the world (blob shadows, combat-text icons): the sprite and a tint.
class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    Color color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::White();
};

} // namespace engine
