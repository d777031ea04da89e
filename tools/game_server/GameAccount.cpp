/*
 * Fills an account from a data folder. JSON files at its top become master tables kept as text,
 * those in its "user" subfolder become parsed user tables, and "commerce" is passed on to the
 * commerce part. A table's key is its file name without the extension.
 */
#include "game_server/GameAccount.h"

#include <boost/json/parse.hpp>

#include <charconv>

#include "engine/Log.h"
#include "platform/Files.h"

namespace game_server {

void GameAccount::Seed(const std::filesystem::path& dataDir) {
    namespace fs = std::filesystem;
    auto readJson = [](const fs::path& file) -> std::optional<std::string> {
        auto text = platform::Files::ReadText(file);
        if (!text) return std::nullopt;
        boost::system::error_code ec;
        // Parsed just to check the syntax; the result is dropped because the caller gets the text.
        boost::json::parse(*text, ec);
        if (ec) {
            engine::Log::Error("game server: " + file.filename().string() + " is not JSON, skipped");
            return std::nullopt;
        }
        return text;
    };
    // With an error_code, a folder that cannot be opened gives an empty range, so its loop runs
    // zero times.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dataDir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        if (auto text = readJson(entry.path())) MasterTables[entry.path().stem().string()] = std::move(*text);
    }
    for (const auto& entry : fs::directory_iterator(dataDir / "user", ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        if (auto text = readJson(entry.path())) Tables[entry.path().stem().string()] = boost::json::parse(*text);
    }
    Commerce.Seed(dataDir / "commerce");
    // Comes after the user tables are read, so that a Profile file takes precedence over this
    // default.
    if (!Tables.count("Profile"))
        Tables["Profile"] = boost::json::object{{"Id", 0}, {"UserId", NumericUserId()}, {"Name", ""}};
}

int64_t GameAccount::NumericUserId() const {
    int64_t id = 0;
    auto r = std::from_chars(UserId.data(), UserId.data() + UserId.size(), id);
    // The whole id must be a number: "12x" and an empty id both give 0.
    return r.ec == std::errc() && r.ptr == UserId.data() + UserId.size() ? id : 0;
}

} // namespace game_server
