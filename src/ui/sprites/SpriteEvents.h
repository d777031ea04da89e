#pragma once
#include <functional>
#include <memory>

#include "engine/ui/core/Sprite.h"

namespace AppPlayerView {

struct SpriteEvents {
    // Called once when a request ends: the sprite found, or null.
    using OnFinishLoadSprite = std::function<void(std::shared_ptr<engine::Sprite>)>;
};

} // namespace AppPlayerView
