/*
 * Answers the small requests around the home screen from the account's JSON tables. Register hangs
 * one handler on the server per request, and the handler gets the account to work on. Clearing the
 * notice badge and renaming the player write into the account's rows, while the statistics lines
 * and the banners are built anew for each request. A new name goes through NameLength before it
 * touches the profile, so a refused name leaves the account as it was.
 */
#include "game_server/endpoints/home/HomeEndpoints.h"

#include <algorithm>
#include <boost/json/array.hpp>
#include <string>
#include <string_view>

#include "game_server/GameServer.h"
#include "game_server/accounts/AccountJson.h"
#include "game_server/accounts/UtcClock.h"

namespace game_server {

namespace {

// The characters of a UTF-8 name; nullopt when it is not UTF-8 or holds a control character.
std::optional<size_t> NameLength(std::string_view name) {
    size_t chars = 0;
    for (size_t i = 0; i < name.size(); ++chars) {
        const auto lead = static_cast<unsigned char>(name[i]);
        // The high bits of the lead byte give the length: 0xE3, which starts a kana, shifted right
        // by 4 is 0xE and means 3 bytes. A stray continuation byte such as 0x81 matches no case
        // and gets 0.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        // The length is held against the end before the continuation bytes are read, so a name cut
        // off inside a character is refused instead of read past its end.
        if (length == 0 || i + length > name.size()) return std::nullopt;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(name[i + k]) & 0xC0) != 0x80) return std::nullopt;
        if (length == 1 && (lead < 0x20 || lead == 0x7F)) return std::nullopt;
        i += length;
    }
    // Code points are counted, not bytes: four kana take 12 bytes but count as 4.
    return chars;
}

boost::json::object Stat(const std::string& description) { return boost::json::object{{"Description", description}}; }

boost::json::array Stats(GameAccount& account) {
    int64_t maxFloor = 0;
    for (const auto& row : AccountJson::ListOf(account, "Dungeons"))
        if (const auto* obj = row.if_object()) maxFloor = std::max(maxFloor, AccountJson::IntOf(*obj, "MaxFloor"));
    int64_t missions = 0;
    // Counts missions whose reward was taken; one that reached its goal but was not received yet
    // is left out.
    for (const char* list : {"Missions", "MissionDailies", "MissionSpecials"})
        for (const auto& row : AccountJson::ListOf(account, list))
            if (const auto* obj = row.if_object(); obj && AccountJson::IntOf(*obj, "IsReceived") == 1) ++missions;
    const auto count = [&](const char* table) { return std::to_string(AccountJson::ListOf(account, table).size()); };
    // A missing name, or one that is not a string, leaves the line with its label alone.
    const auto* name = AccountJson::RowOf(account, "Profile").if_contains("Name");
    return boost::json::array{
        Stat("プレイヤー名：" +
             std::string(name && name->is_string() ? std::string_view(name->as_string()) : std::string_view())),
        Stat("ユーザーID：" + account.UserId),
        Stat("最高到達階層：" + std::to_string(maxFloor) + "階"),
        Stat("所持ユニット数：" + count("Units")),
        Stat("所持武器数：" + count("Weapons")),
        Stat("所持防具数：" + count("Armors")),
        Stat("達成ミッション数：" + std::to_string(missions)),
    };
}

boost::json::object Banner(int64_t id, int64_t type, const std::string& image, const std::string& link,
                           int64_t wordType, const std::string& word) {
    // The dates are taken from the time of the request, so a banner is always seven days into its
    // run with fourteen to go.
    const std::string created = UtcClock::DaysFromNow(-7);
    return boost::json::object{{"Id", id},
                               {"HomeBannerId", 100 + id},
                               {"Type", type},
                               {"ImageName", image},
                               {"Link", link},
                               {"StartDate", created},
                               {"EndDate", UtcClock::DaysFromNow(14)},
                               {"DisplayWordType", wordType},
                               {"DisplayWord", word},
                               {"CreatedAt", created},
                               {"UpdatedAt", created}};
}

} // namespace

void HomeEndpoints::Register(GameServer& server) {
    server.SetEndpoint("GET", "Notice/ReadAll", [](const GameServer::Request&, GameAccount& account) {
        AccountJson::RowOf(account, "Badge")["IsShowNoticeBadge"] = false;
        return GameServer::Reply{200, "", std::nullopt};
    });

    server.SetEndpoint("POST", "Profile/ChangeName", [](const GameServer::Request& req, GameAccount& account) {
        const std::string* name = req.Field("PlayerName");
        if (!name) return GameServer::Reply{106002, "PlayerName is missing", std::nullopt};
        const auto length = NameLength(*name);
        // An empty name passes NameLength with 0 characters, so it needs its own test here.
        if (!length || *length == 0 || *length > NAME_MAX_CHARS)
            return GameServer::Reply{
                106002, "PlayerName must be 1 to " + std::to_string(NAME_MAX_CHARS) + " printable characters",
                std::nullopt};
        boost::json::object& profile = AccountJson::RowOf(account, "Profile");
        // A profile without "UserId" is replaced whole, so this has to come before the name is
        // written or the name would be lost.
        if (!profile.contains("UserId")) profile = boost::json::object{{"Id", 0}, {"UserId", account.NumericUserId()}};
        profile["Name"] = *name;
        return GameServer::Reply{200, "", boost::json::object{{"User", boost::json::object{{"Profile", profile}}}}};
    });

    server.SetEndpoint("GET", "Profile/Stats", [](const GameServer::Request&, GameAccount& account) {
        return GameServer::Reply{200, "", boost::json::object{{"Stats", Stats(account)}}};
    });

    server.SetEndpoint("GET", "Home/Banner", [](const GameServer::Request& req, GameAccount&) {
        // The link repeats the host the client itself addressed, so the page opens under the same
        // name and port that reached the server.
        const std::string page = "http://" + req.Header("Host") + "/Webview/NoticeList";
        boost::json::array banners{Banner(1, 1, "banner_notice", page, 0, ""),
                                   Banner(2, 2, "banner_gacha", "Gacha", 1, ""),
                                   Banner(3, 2, "banner_shop", "Shop/1", 2, "ショップで限定パック販売中")};
        return GameServer::Reply{200, "", boost::json::object{{"HomeBanner", std::move(banners)}}};
    });
}

} // namespace game_server
