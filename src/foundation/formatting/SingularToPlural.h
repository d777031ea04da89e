#pragma once
#include <string>
#include <string_view>

// The English plural rule that names the data tables.
class SingularToPlural {
public:
    static std::string ConvertToMultiple(std::string_view word);
};
