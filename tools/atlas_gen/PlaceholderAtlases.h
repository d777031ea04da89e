#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace atlas_gen {

// Placeholder art for the atlases the sample data's icons resolve to: per atlas path a PNG of
// plain tiles, each with its sprite's name, and the JSON index beside it.
class PlaceholderAtlases {
public:
    // Atlas path (as the sprite requests form it) to its sprite names.
    using Plan = std::map<std::string, std::set<std::string>>;

    // The atlases of the sample master tables in the folder; false with the reason.
    static bool PlanFromSample(const std::filesystem::path& sample, Plan& plan, std::string* error);
    // Writes <out>/<atlas path>.png and .json for each atlas; false with the reason.
    static bool Write(const Plan& plan, const std::filesystem::path& out, const std::filesystem::path& font,
                      std::string* error);
};

} // namespace atlas_gen
