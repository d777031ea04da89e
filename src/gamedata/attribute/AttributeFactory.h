#pragma once
#include "gamedata/attribute/IAttribute.h"

namespace GameLogic {

// The one shared element object per attribute value, made on first request and kept for the
// program's life.
class AttributeFactory {
public:
    // Never null. None and any value outside the four elements give a neutral object (a value
    // outside them is kept under its own key).
    static const IAttribute* Create(AttributeType type);
};

} // namespace GameLogic
