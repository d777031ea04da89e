#pragma once
#include "gamedata/attribute/IAttribute.h"

namespace GameLogic {

// Fire: strong against Wood, weak against Water.
class AttributeFire final : public IAttribute {
public:
    AttributeType GetAttributeType() const override { return AttributeType::Fire; }
    std::string GetName() const override { return "火属性"; }
    std::string GetShortName() const override { return "火"; }
    double GetDamageRate(AttributeType defender) const override;
};

} // namespace GameLogic
