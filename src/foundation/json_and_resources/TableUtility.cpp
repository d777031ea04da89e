#include "foundation/json_and_resources/TableUtility.h"

#include "foundation/scene/EngineUtils.h"

std::string TableUtility::SimpleName(const std::type_info& type) {
    std::string full = EngineUtils::TypeName(type);
    // Drop template arguments, then everything up to the last scope separator.
    std::string plain;
    int depth = 0;
    for (char c : full) {
        if (c == '<') ++depth;
        if (depth == 0) plain.push_back(c);
        if (c == '>') --depth;
    }
    std::size_t scope = plain.rfind("::");
    return scope == std::string::npos ? plain : plain.substr(scope + 2);
}
