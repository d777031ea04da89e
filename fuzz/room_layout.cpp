// Room data from untrusted text: the level of a room scene read, checked and built into a
// scene whose grid is scanned, and a room layout record read.
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "app/config/Layers.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "simulation/room/Room.h"
#include "simulation/room/RoomLayout.h"
#include "simulation/room/RoomSceneBuilder.h"
#include "simulation/room/RoomSceneReader.h"

std::vector<std::string> FuzzSeeds() {
    std::vector<std::string> seeds;
    // The built-in rooms and layouts.
    for (const char* folder : {"RoomScenes", "RoomLayouts"})
        for (const std::string& path : engine::Resources::List(folder))
            if (auto text = engine::Resources::LoadText(path)) seeds.push_back(*text);
    seeds.push_back(
        R"({"Grounds":[{"Center":{"x":0,"y":0,"z":0},"Size":{"x":4,"y":4}}],"Obstacles":[{"Center":{"x":0,"y":1,"z":0},)"
        R"("Size":{"x":1,"y":2,"z":1},"RotationY":30}],"Decos":[{"Category":12}],"NavigationGrid":{"Width":3,"Depth":3,"NodeSize":2}})");
    // A ground too large for a grid of unit nodes, and one that reaches beyond the float range.
    seeds.push_back(R"({"Grounds":[{"Center":{"x":0,"y":0,"z":0},"Size":{"x":16,"y":1.7e30}},)"
                    R"({"Center":{"x":3e38,"y":0,"z":0},"Size":{"x":3e38,"y":1},"RotationY":30}]})");
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEnabled(false);
    static bool layers = (App::Layers::Initialize(), true);
    (void)layers;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)GameLogic::RoomLayout::ReadData(text, "Fuzz_1");
    if (auto level = GameLogic::RoomSceneReader::Read(text, "Fuzz")) {
        engine::Engine engine;
        GameLogic::RoomSceneBuilder::Build(*level);
        GameLogic::Room room;
        room.bindScene();
        room.refillCharacterSpawnpoints();
        room.refillLayoutMarkers();
        room.scanNavigationGraph();
        (void)room.calculateNearestEmptySpot(room.CharacterSpawnpoints().front().WorldPt, {}, 1, 1, 6);
    }
    return 0;
}
