#pragma once
#include <string>
#include <string_view>

#include "foundation/formatting/StringConvert.h"

class DictionaryExtensions {
public:
    // key, field separator, value, record separator for every entry, the last one included;
    // no quoting or escaping.
    template <class D>
    static std::string ToCSV(const D& source, std::string_view fieldSeparator = ",",
                             std::string_view recordSeparator = "\n") {
        std::string out;
        for (const auto& entry : source) {
            out += StringConvert::ToText(entry.first);
            out += fieldSeparator;
            out += StringConvert::ToText(entry.second);
            out += recordSeparator;
        }
        return out;
    }
};
