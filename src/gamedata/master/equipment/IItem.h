/*
 * Lets callers read an item's name, value, kind and id, or delete it, without knowing its concrete
 * type.
 */
#pragma once
#include <cstdint>
#include <string>

#include "gamedata/master/KindInformation.h"

namespace GameLogic {

class IItem {
public:
    virtual ~IItem() = default;
    virtual std::string GetName() const = 0;
    virtual double GetValue() const = 0;
    virtual KindInformation::Kind GetKind() const = 0;
    virtual int32_t GetItemId() const = 0;
};

} // namespace GameLogic
