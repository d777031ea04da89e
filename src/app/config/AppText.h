#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

namespace App {

// A list of texts by id, an authored data asset.
class AppText {
public:
    static constexpr std::string_view WEAPON_TEXT_PATH = "DataAssets/WeaponText";
    static constexpr std::string_view EFFECT_TEXT_PATH = "DataAssets/EffectText";

    struct Data {
        std::string Id;
        std::string Text;
    };

    std::optional<std::vector<Data>> DataList;

    // The Text of the first record with the id; the empty text when none has it.
    std::string GetText(std::string_view id) const;

    // The asset of that path, loaded once on first use and kept; an empty list (and a log
    // line) when it is missing or malformed.
    static const AppText& Cached(std::string_view resourcePath);
    static std::optional<AppText> Parse(std::string_view json);
};

BOOST_DESCRIBE_STRUCT(AppText::Data, (), (Id, Text))
BOOST_DESCRIBE_STRUCT(AppText, (), (DataList))

} // namespace App
