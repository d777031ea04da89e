#pragma once
#include "gamedata/attribute/IAttribute.h"

namespace GameLogic {

// Water: strong against Fire, weak against Wood.
class AttributeWater final : public IAttribute {
public:
    AttributeType GetAttributeType() const override { return AttributeType::Water; }
    std::string GetName() const override { return "水属性"; }
    std::string GetShortName() const override { return "水"; }
    double GetDamageRate(AttributeType defender) const override;
};

} // namespace GameLogic
