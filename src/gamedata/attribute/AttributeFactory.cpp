/*
 * Hands out one shared attribute object per type, created on first request and kept in a static
 * map.
 */
#include "gamedata/attribute/AttributeFactory.h"

#include <memory>
#include <unordered_map>

#include "app/config/LayerEnums.h"
#include "gamedata/attribute/AttributeFire.h"
#include "gamedata/attribute/AttributeNone.h"
#include "gamedata/attribute/AttributeWater.h"
#include "gamedata/attribute/AttributeWood.h"

namespace GameLogic {

const IAttribute* AttributeFactory::Create(AttributeType type) {
    static std::unordered_map<AttributeType, std::unique_ptr<IAttribute>, App::EnumValueHash> s_attributes;
    // Indexing adds an empty slot for a type not seen before. Types other than Fire, Water and
    // Wood each get an AttributeNone under their own key.
    auto& slot = s_attributes[type];
    if (!slot) {
        switch (type) {
        case AttributeType::Fire: slot = std::make_unique<AttributeFire>(); break;
        case AttributeType::Water: slot = std::make_unique<AttributeWater>(); break;
        case AttributeType::Wood: slot = std::make_unique<AttributeWood>(); break;
        default: slot = std::make_unique<AttributeNone>(); break;
        }
    }
    // The map keeps ownership, so callers must not delete the result.
    return slot.get();
}

} // namespace GameLogic
