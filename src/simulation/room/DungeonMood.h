#pragma once
#include <boost/describe/class.hpp>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace GameLogic {

// The fog of a run's rooms, read from a built-in JSON asset; each room layout replaces the colour.
struct DungeonMood {
    std::string Id;
    engine::Color FogColor{0.5f, 0.669f, 1.0f, 1.0f};
    float HorizontalFogStartTerm = 12.0f;
    float HorizontalFogEndTerm = 28.0f;

    DungeonMood() = default;
    void copyFrom(const DungeonMood& other);

    // The mood of the built-in text asset at the path; keys it lacks keep the defaults. A missing
    // or unreadable asset is logged and gives the defaults.
    static DungeonMood Load(std::string_view path);

    BOOST_DESCRIBE_CLASS(DungeonMood, (), (Id, FogColor, HorizontalFogStartTerm, HorizontalFogEndTerm), (), ())
};

} // namespace GameLogic
