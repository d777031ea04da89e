/*
 * Edits the account's Myset table, either by marking one row as main or by storing rows the client
 * uploads as JSON. Both handlers validate the request first, then change the table through Mysets
 * and finish with Answer, which returns the table as it stands after the change. Rows are matched
 * by the integer in their MysetId.
 */
#include "game_server/endpoints/equipment/MysetEndpoints.h"

#include <boost/json/array.hpp>
#include <boost/json/value.hpp>
#include <charconv>
#include <string_view>

#include "foundation/json_and_resources/JsonUtils.h"
#include "game_server/GameServer.h"

namespace game_server {

namespace {

// Gives the table by reference for editing in place; a value that is not an array is replaced by
// an empty one first.
boost::json::array& Mysets(GameAccount& account) {
    boost::json::value& v = account.Tables["Mysets"];
    if (!v.is_array()) v = boost::json::array{};
    return v.as_array();
}

std::optional<int64_t> Number(std::string_view text) {
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Yields -1 for a row that is not an object or has no signed integer id.
int64_t MysetIdOf(const boost::json::value& row) {
    const auto* obj = row.if_object();
    const auto* id = obj ? obj->if_contains("MysetId") : nullptr;
    return id && id->is_int64() ? id->as_int64() : -1;
}

GameServer::Reply Answer(GameAccount& account) {
    return GameServer::Reply{200, "", boost::json::object{{"User", boost::json::object{{"Mysets", Mysets(account)}}}}};
}

} // namespace

void MysetEndpoints::Register(GameServer& server) {
    server.SetEndpoint("POST", "Myset/SetMain", [](const GameServer::Request& req, GameAccount& account) {
        const std::string* text = req.Field("MysetId");
        const auto id = text ? Number(*text) : std::nullopt;
        if (!id) return GameServer::Reply{106002, "MysetId is missing", std::nullopt};
        boost::json::array& rows = Mysets(account);
        bool found = false;
        // The search runs before any flag is touched, so an unknown id leaves the current main
        // Myset marked.
        for (const auto& row : rows) found = found || MysetIdOf(row) == *id;
        if (!found) return GameServer::Reply{106002, "no such Myset", std::nullopt};
        for (auto& row : rows)
            if (row.is_object()) row.as_object()["IsMain"] = MysetIdOf(row) == *id;
        return Answer(account);
    });

    server.SetEndpoint("POST", "Myset/Update", [](const GameServer::Request& req, GameAccount& account) {
        // Every upload is checked before any is stored, so a bad one changes nothing.
        std::vector<std::pair<int64_t, boost::json::object>> uploads;
        for (const auto& [key, value] : req.fields) {
            if (!key.starts_with("Myset") || value.empty()) continue;
            // Skips the five letters of "Myset", so the key "Myset12" gives 12, and the uploaded
            // row must carry MysetId 12 itself.
            const auto id = Number(std::string_view(key).substr(5));
            auto row = App::JsonUtils::Parse(value);
            if (!id || !row || !row->is_object() || MysetIdOf(*row) != *id)
                return GameServer::Reply{106002, "Myset field does not hold its Myset", std::nullopt};
            uploads.emplace_back(*id, std::move(row->as_object()));
        }
        boost::json::array& rows = Mysets(account);
        for (auto& [id, upload] : uploads) {
            upload.erase("NeedUpdate");
            bool replaced = false;
            // The upload replaces the stored row whole, with no merging: a member it lacks is gone
            // afterwards.
            for (auto& row : rows)
                if (MysetIdOf(row) == id) {
                    row = upload;
                    replaced = true;
                }
            // Appending at once lets a later upload with the same id find this row: "Myset1" and
            // "Myset01" both parse to 1 and end as one row.
            if (!replaced) rows.push_back(upload);
        }
        return Answer(account);
    });
}

} // namespace game_server
