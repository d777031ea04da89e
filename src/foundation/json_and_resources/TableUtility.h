#pragma once
#include <string>
#include <typeinfo>

#include "foundation/formatting/SingularToPlural.h"

class TableUtility {
public:
    // The plural of T's simple class name (no namespace, no enclosing class).
    template <class T> static std::string GetTableName() {
        return SingularToPlural::ConvertToMultiple(SimpleName(typeid(T)));
    }
    static std::string SimpleName(const std::type_info& type);
};
