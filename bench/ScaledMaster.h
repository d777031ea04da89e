#pragma once
// The sample master tables scaled to about 10 MB: every server table's rows repeated with shifted
// ids (and suffixed text keys), as one "Masterdata" reply, for the master-data benchmarks.
#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamedata/Master.h"

namespace scaled_master {

using GameLogic::Master;

inline constexpr size_t TARGET_BYTES = 10u * 1000u * 1000u;

inline std::filesystem::path SampleFolder() { return std::filesystem::path(SOURCE_DIR) / "data" / "sample"; }

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// The master-data reply's table object: every server table of the sample, its rows repeated
// with shifted ids (and suffixed text keys) until the text reaches the target size.
struct ScaledReply {
    std::string text;     // the table object
    std::string envelope; // the whole "Masterdata" reply around it, as the server sends it
    size_t rows = 0;
    int replicas = 0;
};

inline std::string Scale(const std::vector<std::pair<std::string, boost::json::array>>& tables, int replicas,
                         size_t& rowCount);

inline ScaledReply BuildScaledReply(const Master& master) {
    std::vector<std::pair<std::string, boost::json::array>> tables;
    size_t oneCopy = 0;
    for (const auto& table : master.List) {
        const std::string& name = table->GetTableName();
        if (name == "Projectiles") continue; // comes with the app, never in a reply
        auto rows = boost::json::parse(ReadText(SampleFolder() / (name + ".json"))).as_array();
        oneCopy += boost::json::serialize(rows).size() + name.size() + 4;
        tables.emplace_back(name, std::move(rows));
    }
    ScaledReply reply;
    // Shifted ids are longer than the originals: estimate from one copy, then correct once.
    reply.replicas = static_cast<int>((TARGET_BYTES + oneCopy - 1) / oneCopy);
    for (int attempt = 0; attempt < 2; ++attempt) {
        reply.rows = 0;
        reply.text = Scale(tables, reply.replicas, reply.rows);
        if (attempt == 0) {
            const double perCopy = static_cast<double>(reply.text.size()) / reply.replicas;
            reply.replicas = std::max(1, static_cast<int>(static_cast<double>(TARGET_BYTES) / perCopy + 0.5));
        }
    }
    reply.envelope = R"({"Status":"OK","Message":"","Code":200,"ServerTime":"2026-01-02T03:04:05Z",)"
                     R"("AssetBundleVersion":3,"MasterVersionSum":120,"CanLogin":true,"Data":)" +
                     reply.text + "}";
    return reply;
}

inline std::string Scale(const std::vector<std::pair<std::string, boost::json::array>>& tables, int replicas,
                         size_t& rowCount) {
    boost::json::object all;
    for (const auto& [name, rows] : tables) {
        boost::json::array scaled;
        for (int r = 0; r < replicas; ++r) {
            for (const auto& row : rows) {
                boost::json::object copy = row.as_object();
                for (auto& [key, value] : copy) {
                    const bool idLike =
                        EndsWith(key, "Id") || (name == "EquipmentReinforcementConstants" && key == "Rarity");
                    if (idLike && value.is_int64()) {
                        value = value.as_int64() + int64_t{r} * 100000;
                    } else if ((key == "Key" || key == "Name") && value.is_string() && r > 0) {
                        value = std::string(value.as_string()) + "_" + std::to_string(r);
                    }
                }
                scaled.push_back(std::move(copy));
                ++rowCount;
            }
        }
        all[name] = std::move(scaled);
    }
    return boost::json::serialize(all);
}

} // namespace scaled_master
