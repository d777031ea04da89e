#pragma once
#include <string>

namespace GameLogic {

// The decoration templates of the dungeon themes: one per data file below
// "Templates/Dungeon/DungeonDecos/<theme>/<category>/", each giving its rotation step and,
// for decorations that block the way, the box of its collider on the obstacle layer.
class DungeonDecoTemplates {
public:
    // Registers a template for every decoration file found; a file that cannot be read is
    // logged and left out. Returns how many were registered.
    static int RegisterAll();
    // Registers the template of one decoration file; false (logged) when it cannot be read.
    static bool Register(const std::string& path);
};

} // namespace GameLogic
