/*
 * Binds the shared widget provider to ResourceGainImage; making, returning and destroying sprites
 * all stay in the base class, and the constructor only forwards path and layer.
 */
#pragma once
#include <string>

#include "dungeon_view/hud/flights/ResourceGainImage.h"
#include "dungeon_view/hud/pools/HudWidgetProvider.h"

namespace PlayerView {

// The flying sprites of resource flights.
class ResourceGainImageProvider final : public HudWidgetProvider<ResourceGainImage> {
public:
    ResourceGainImageProvider(std::string resourcePath, int layer)
        : HudWidgetProvider<ResourceGainImage>(std::move(resourcePath), layer) {}
};

} // namespace PlayerView
