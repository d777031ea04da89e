/*
 * Declares the element without strengths or weaknesses; it holds no state, so one object can stand
 * for it everywhere.
 */
#pragma once
#include "gamedata/attribute/IAttribute.h"

namespace GameLogic {

// The neutral element: every rate is 1.
class AttributeNone final : public IAttribute {
public:
    AttributeType GetAttributeType() const override { return AttributeType::None; }
    std::string GetName() const override { return "無属性"; }
    std::string GetShortName() const override { return "無"; }
    double GetDamageRate(AttributeType defender) const override;
};

} // namespace GameLogic
