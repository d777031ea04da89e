#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

namespace App {

// The weapon-type table, an authored data asset: attack speed and range per weapon type.
class WeaponTypeParameter {
public:
    struct Data {
        int Type = 0; // Sword 1, GreatSword 2, Knuckles 3
        float AttackSpeed = 0;
        float AttackRange = 0;

        float AttackSpeedForDisplay() const { return AttackSpeed * 100.0f; }
        float AttackRangeForDisplay() const { return AttackRange * 100.0f; }
        // The absolute value of the display value in the default number format.
        std::string GetAttackSpeedString() const;
        std::string GetAttackRangeString() const;
    };

    std::optional<std::vector<Data>> DataList;

    // The first record of the type; nullptr when there is none or no list.
    const Data* GetData(int type) const;

    // The asset's JSON ({"DataList":[{"Type":1,"AttackSpeed":1.2,"AttackRange":1.5}, ...]}) read
    // from the built-in resources; nullptr (and a log line) when it is missing or malformed.
    static std::shared_ptr<WeaponTypeParameter> Load(std::string_view resourcePath);
    static std::optional<WeaponTypeParameter> Parse(std::string_view json);
};

BOOST_DESCRIBE_STRUCT(WeaponTypeParameter::Data, (), (Type, AttackSpeed, AttackRange))
BOOST_DESCRIBE_STRUCT(WeaponTypeParameter, (), (DataList))

} // namespace App
