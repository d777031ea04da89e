#pragma once
#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Resources.h"
#include "gamedata/Master.h"
#include "support/TempDir.h"

namespace gamedata_test {

using TempFolder = TempDir;

inline std::filesystem::path SampleFolder() { return std::filesystem::path(SOURCE_DIR) / "data" / "sample"; }

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Imports every sample file into the table of its name.
inline void ImportSample(GameLogic::Master& master) {
    for (auto& table : master.List) {
        const auto path = SampleFolder() / (table->GetTableName() + ".json");
        table->Import(boost::json::parse(ReadText(path)));
    }
}

// Points the built-in resources at a folder holding the sample projectiles as their data asset,
// for the life of the object.
class SampleResources {
public:
    SampleResources() : m_previous(engine::Resources::Root()) {
        WriteText(m_folder.Path() / "DataAssets" / "Projectiles.json",
                  "{\"List\":" + ReadText(SampleFolder() / "Projectiles.json") + "}");
        engine::Resources::SetRoot(m_folder.Path());
    }
    ~SampleResources() { engine::Resources::SetRoot(m_previous); }
    const std::filesystem::path& Root() const { return m_folder.Path(); }

private:
    TempFolder m_folder;
    std::filesystem::path m_previous;
};

} // namespace gamedata_test
