#pragma once
#include "gamedata/attribute/IAttribute.h"

namespace GameLogic {

// Wood: strong against Water, weak against Fire.
class AttributeWood final : public IAttribute {
public:
    AttributeType GetAttributeType() const override { return AttributeType::Wood; }
    std::string GetName() const override { return "木属性"; }
    std::string GetShortName() const override { return "木"; }
    double GetDamageRate(AttributeType defender) const override;
};

} // namespace GameLogic
