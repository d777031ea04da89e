// One row per endpoint: what the request looks like on the wire (path, method, flags, check,
// the exact text the local server received) and which user tables its reply writes.
//
// Every row's reply is the same "full" reply: every user key of every table, each with a row
// of its own. A reply class therefore shows exactly which keys it takes and where they go: the
// tables a row names must end equal to that row's content, every other table must stay empty.
//
// To add an endpoint: append a row to the area's list below (or add an area: a function
// returning its rows and one INSTANTIATE_TEST_SUITE_P line at the end of the file).
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/UserBadge.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gamedata/user/UserDungeon.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/items/UserGachaTickets.h"
#include "gamedata/user/items/UserItem.h"
#include "gamedata/user/items/UserItemEffect.h"
#include "gamedata/user/UserMissionDailies.h"
#include "gamedata/user/UserMissionSpecials.h"
#include "gamedata/user/UserMissions.h"
#include "gamedata/user/UserMyset.h"
#include "gamedata/user/UserNotice.h"
#include "gamedata/user/UserPresent.h"
#include "gamedata/user/UserProfile.h"
#include "gamedata/user/equipment/UserStorageLimit.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "app/storage/CryptoUtil.h"
#include "platform/Settings.h"
#include "server/ApiFixture.h"
#include "server/api/account/AppVersionApi.h"
#include "server/api/account/AppVersionApiResponse.h"
#include "server/api/debug/DebugAddArmor.h"
#include "server/api/debug/DebugAddArmorRarityAll.h"
#include "server/api/debug/DebugAddArmorResponse.h"
#include "server/api/debug/DebugAddPresent.h"
#include "server/api/debug/DebugAddPresentResponse.h"
#include "server/api/debug/DebugAddUnitExpApi.h"
#include "server/api/debug/DebugAddUnitExpApiResponse.h"
#include "server/api/debug/DebugAddWallet.h"
#include "server/api/debug/DebugAddWalletResponse.h"
#include "server/api/debug/DebugAddWeapon.h"
#include "server/api/debug/DebugAddWeaponRarityAll.h"
#include "server/api/debug/DebugAddWeaponResponse.h"
#include "server/api/debug/DebugSetFakeTime.h"
#include "server/api/debug/DebugSetFakeTimeResponse.h"
#include "server/api/dungeon/DungeonAdRewardLotApi.h"
#include "server/api/dungeon/DungeonAdRewardLotApiResponse.h"
#include "server/api/dungeon/DungeonAdRewardReceiveApi.h"
#include "server/api/dungeon/DungeonAdRewardReceiveApiResponse.h"
#include "server/api/dungeon/DungeonApi.h"
#include "server/api/dungeon/DungeonApiResponse.h"
#include "server/api/dungeon/DungeonBackHomeApi.h"
#include "server/api/dungeon/DungeonBackHomeApiResponse.h"
#include "server/api/dungeon/DungeonChallengeApi.h"
#include "server/api/dungeon/DungeonChallengeApiResponse.h"
#include "server/api/dungeon/DungeonDeathApi.h"
#include "server/api/dungeon/DungeonDeathApiResponse.h"
#include "server/api/dungeon/DungeonResponseCheck.h"
#include "server/api/dungeon/DungeonSyncApi.h"
#include "server/api/dungeon/DungeonSyncApiResponse.h"
#include "server/api/equipment/EquipmentReinforcementApi.h"
#include "server/api/gacha/GachaRollApi.h"
#include "server/api/gacha/GachaShopLineupApi.h"
#include "server/api/shop/ShopLineupApi.h"
#include "server/api/shop/ShopLineupApiResponse.h"
#include "server/api/shop/ShopLineupPurchaseApi.h"
#include "server/api/shop/ShopLineupPurchaseApiResponse.h"
#include "server/api/shop/ShopStoreItemLineupApi.h"
#include "server/api/shop/ShopStoreItemLineupResponseData.h"
#include "server/api/shop/StoreItemPurchaseApi.h"
#include "server/api/shop/StoreItemPurchaseApiResponse.h"
#include "server/api/shop/StoreItemPurchaseFailApi.h"
#include "server/api/shop/StoreItemPurchaseFailApiResponse.h"
#include "server/api/shop/StoreItemPurchaseStartApi.h"
#include "server/api/shop/StoreItemPurchaseStartApiResponse.h"
#include "server/api/gacha/GachaRoll.h"
#include "server/api/gacha/GachaShopLineup.h"
#include "server/api/equipment/EquipmentReinforcementApiResponse.h"
#include "server/api/home/HomeBannerApi.h"
#include "server/api/home/HomeBannerResponse.h"
#include "server/api/equipment/ItemUseApi.h"
#include "server/api/equipment/ItemUseApiApiResponse.h"
#include "server/api/account/LoginApi.h"
#include "server/api/account/LoginApiResponse.h"
#include "server/api/home/MissionListApi.h"
#include "server/api/home/MissionListApiResponse.h"
#include "server/api/home/MissionReceiveApi.h"
#include "server/api/home/MissionReceiveApiResponse.h"
#include "server/api/home/MissionTrackingApi.h"
#include "server/api/myset/MysetSetMainApi.h"
#include "server/api/myset/MysetSetMainApiResponse.h"
#include "server/api/myset/MysetUpdateApi.h"
#include "server/api/myset/MysetUpdateApiResponse.h"
#include "server/api/home/NoticeReadAllApi.h"
#include "server/api/home/NoticeReadAllApiResponse.h"
#include "server/api/home/PresentReceiveApi.h"
#include "server/api/home/PresentReceiveApiResponse.h"
#include "server/api/account/ProfileChangeNameApi.h"
#include "server/api/account/ProfileChangeNameApiResponse.h"
#include "server/api/equipment/SkillTreeLevelUpApi.h"
#include "server/api/equipment/SkillTreeResetAllApi.h"
#include "server/api/equipment/SkillTreeResetAllApiResponse.h"
#include "server/api/equipment/SkillTreeUnlockApi.h"
#include "server/api/equipment/SkillTreeUnlockApiResponse.h"
#include "server/api/account/StatsApi.h"
#include "server/api/account/StatsApiResponse.h"
#include "server/api/equipment/StorageApiResponse.h"
#include "server/api/equipment/StorageEquipmentSaleApi.h"
#include "server/api/equipment/StorageEquipmentSaleApiResponse.h"
#include "server/api/equipment/StorageToBagApi.h"
#include "server/api/equipment/StorageToHomeApi.h"
#include "server/api/equipment/StorageUpdateFavoriteApi.h"
#include "server/api/takeover/TakeOver.h"
#include "server/api/takeover/TakeOverApi.h"
#include "server/api/takeover/TakeOverCheck.h"
#include "server/api/takeover/TakeOverCheckApi.h"
#include "server/api/takeover/TakeOverResponseCheck.h"
#include "server/api/takeover/TakeOverRunApi.h"
#include "server/api/takeover/TakeOverRunData.h"
#include "server/api/account/UserApi.h"
#include "server/api/account/UserApiResponse.h"

namespace {

using namespace api_test;
using GameLogic::UserData;

// One user table, its reply key and the row the full reply carries under that key.
struct TableProbe {
    std::string table;    // the table's class name ("UserWeapon")
    std::string key;      // the reply key ("Weapons")
    bool atDataLevel;     // beside "User" rather than inside it ("Badge", "Notice")
    std::string rowsJson; // an array for a list key, an object for a single-row key
    // The table's present content as JSON text, which is the form in which tables are compared
    // before and after the exchange.
    std::function<std::string(const UserData&)> snapshot;
    std::function<std::string()> expected; // the table's text after importing rowsJson
};

// Builds the probe for one table type. The first character of rowsJson decides the shape: '['
// means a list key, and anything else is taken as a single object. A single object is wrapped for
// reading, so {"Coin":7112} becomes [{"Coin":7112}] and both shapes go through the same list
// reader. The reply itself still gets the unwrapped text.
template <class TTable> TableProbe Probe(std::string key, std::string rowsJson, bool atDataLevel = false) {
    const bool list = !rowsJson.empty() && rowsJson.front() == '[';
    // Has to be made before rowsJson is moved into the probe below.
    const std::string listText = list ? rowsJson : "[" + rowsJson + "]";
    // The table type survives only inside the two functions, which lets probes of different tables
    // share one vector.
    return TableProbe{std::string(TTable::CLASS_NAME),
                      std::move(key),
                      atDataLevel,
                      std::move(rowsJson),
                      [](const UserData& u) { return u.GetTable<TTable>()->ToJson(); },
                      [listText] {
                          // A new table on each call, apart from the user data under test. Both
                          // sides of the comparison end in ToJson, so the fields that the probe
                          // row leaves out are compared as well.
                          TTable table;
                          auto rows = App::JsonUtils::DeserializeList<typename TTable::RowPtr>(listText);
                          // A probe row that cannot be read fails the test here. Otherwise the
                          // expected text would be that of an empty table, and the later mismatch
                          // would seem to be the reply's fault.
                          EXPECT_TRUE(rows) << "the probe row of " << TTable::CLASS_NAME << " does not read";
                          if (rows) table.Import(*rows);
                          return table.ToJson();
                      }};
}

// Each row's numbers are its own, so a key written into the wrong table shows.
const std::vector<TableProbe>& Probes() {
    // Built once, on first use, and in a fixed order. The test relies on that order when it
    // matches its earlier snapshots to the probes by index. The marking numbers run from 7101 to
    // 7120; 7118 is missing because the badge row has only two booleans to tell it by.
    static const std::vector<TableProbe> probes = {
        Probe<GameLogic::UserUnit>("Units", R"([{"UnitId":7101,"Level":11}])"),
        Probe<GameLogic::UserWeapon>("Weapons", R"([{"DropCount":7102,"WeaponId":12}])"),
        Probe<GameLogic::UserArmor>("Armors", R"([{"DropCount":7103,"ArmorId":13}])"),
        Probe<GameLogic::UserMyset>("Mysets", R"([{"MysetId":7104}])"),
        Probe<GameLogic::UserItem>("Items", R"([{"ItemId":7105,"Amount":15}])"),
        Probe<GameLogic::UserPresent>("Presents", R"([{"Id":7106,"Amount":16}])"),
        Probe<GameLogic::UserGachaTickets>("GachaTickets", R"([{"TicketId":7107,"Amount":17}])"),
        Probe<GameLogic::UserDungeon>("Dungeons", R"([{"DungeonId":7108,"UnitId":1,"MaxFloor":18}])"),
        Probe<GameLogic::UserMissions>("Missions", R"([{"Id":7109,"Progress":19}])"),
        Probe<GameLogic::UserMissionDailies>("MissionDailies", R"([{"Id":7110,"Progress":20}])"),
        Probe<GameLogic::UserMissionSpecials>("MissionSpecials", R"([{"Id":7111,"Progress":21}])"),
        Probe<GameLogic::UserWallet>("Wallet", R"({"Coin":7112,"FreeDiamond":22})"),
        Probe<GameLogic::UserEquipmentDropCount>("EquipmentDropCount", R"({"Weapon":7113,"Armor":23})"),
        Probe<GameLogic::UserChallengeDungeon>("ChallengeDungeon", R"({"DungeonId":7114,"Floor":24})"),
        Probe<GameLogic::UserDungeonEquipment>("DungeonEquipment", R"({"UnitId":7115,"WeaponDropCount":25})"),
        Probe<GameLogic::UserStorageLimit>("StorageLimit", R"({"Bag":7116,"Home":26})"),
        Probe<GameLogic::UserProfile>("Profile", R"({"UserId":7117,"Name":"probe"})"),
        Probe<GameLogic::UserBadge>("Badge", R"({"IsShowNoticeBadge":true,"IsShowMissionBadge":false})", true),
        Probe<GameLogic::UserNotice>("Notice", R"({"LatestNoticeId":7119})", true),
        // Written by no reply; probed so that nothing starts to.
        Probe<GameLogic::UserItemEffect>("ItemEffects", R"([{"ItemId":7120}])"),
    };
    return probes;
}

// Names the check class that a request must carry. The test compares exact types, so a class
// derived from the expected one does not pass.
enum class Check { Base, Dungeon, TakeOver };

// The request flags; defaults as every new request has them.
struct Flags {
    bool IsRetrySelect = true;
    bool IsShowConnecting = true;
    bool IsShowErrorMessage = true;
    bool IsCheckMaster = true;
    bool IsInterrupt = false;
};
// The fields not named here keep their defaults: a silent request still checks the master data and
// does not interrupt.
constexpr Flags kSilent{.IsRetrySelect = false, .IsShowConnecting = false, .IsShowErrorMessage = false};

// The defaults describe a POST with the base check, default flags and no table written, so a row
// states only what differs. Designated initialisers must follow the order of declaration; moving a
// field here means reordering it in the rows below.
struct Row {
    // Without the "/v1/" prefix, which the test adds.
    std::string path{};
    std::string method = "POST";
    // A factory and not a finished request, because the rows are made when the tests are
    // registered, before any fixture exists. The request itself is built inside the test, once the
    // API context, the user data and any debug settings are in place.
    std::function<std::unique_ptr<Api::AbstractApi>()> make{};
    std::string query{}; // after "?" for a GET that sends one
    // Compared as one string, so the order of the fields and their escaping count too. It is not
    // looked at for a GET, whose body must be empty.
    std::string body{};  // the exact POST body
    Check check = Check::Base;
    Flags flags{};
    std::function<bool(const Api::Response*)> replyIs{};
    // Left empty, it states that the reply changes no probed table at all. It is a claim in both
    // directions: a table missing here must keep its content.
    std::set<std::string> writes{}; // table class names
    // Added last, so a key that the full reply already has in "Data" would be replaced.
    std::string extraData{};        // more keys of "Data" for this reply, as a JSON object
    // Needed when a path occurs twice in one area, because GoogleTest requires the test names of a
    // suite to be unique.
    std::string label{};            // tells two rows of one path apart
    bool debug = false;             // sent with the development server and debug key set
};

// The debug key of the rows marked debug.
constexpr const char* kDebugKey = "CatalogueDebugKey0123456789abcde";

// Keeps copies of the arguments and builds a new request from them on each call. Nothing refers
// back to the row function, which has long returned when the test runs. Rows that need other steps
// first, or pointers to equipment, write their own lambda.
template <class TApi, class... Args> std::function<std::unique_ptr<Api::AbstractApi>()> Make(Args... args) {
    return [=] { return std::make_unique<TApi>(args...); };
}

// Also true for a class derived from TReply, and false for null. This is looser than the
// comparison of the check classes, which wants the exact type.
template <class TReply> bool Is(const Api::Response* reply) { return dynamic_cast<const TReply*>(reply) != nullptr; }

// GoogleTest finds this by argument lookup and uses it in failure messages; without it a Row would
// be printed as raw bytes. The silent sync row reads "Dungeon/Sync (silent)".
void PrintTo(const Row& row, std::ostream* os) { *os << row.path << (row.label.empty() ? "" : " (" + row.label + ")"); }

// GoogleTest allows only letters, digits and underscores in a parameter name, so everything else
// becomes '_'. "Dungeon/Sync" with the label "silent" gives "Dungeon_Sync_silent". Two paths that
// differ only in punctuation would end up with the same name and need labels.
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name = info.param.path + (info.param.label.empty() ? "" : "_" + info.param.label);
    // The cast inside the loop is needed because isalnum is undefined for negative values, which a
    // plain char may hold.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// Weapon 12, armour pieces 3 and 7, in that order.
std::vector<const GameLogic::IUserEquipment*> Pieces() {
    // Static because the function hands out pointers to these objects, which must stay valid after
    // it returns. Each call sets the same values again, so calls do not affect one another.
    static GameLogic::UserWeapon::Data weapon;
    static GameLogic::UserArmor::Data armor3, armor7;
    weapon.DropCount = 12;
    armor3.DropCount = 3;
    armor7.DropCount = 7;
    // The mixed order matters to the rows that use it: they expect the weapon in one field, "12",
    // and the armour in another, in the order given here, "3%2C7".
    return {&weapon, &armor3, &armor7};
}

// The "User" reply fills 15 of the 20 probed tables. It leaves out the dungeon list, the three
// mission lists and the item effects, although the full reply offers rows for them. The login
// reply takes only the presents, and its "LoginBonus" is not a user table, so it comes in as an
// extra key.
std::vector<Row> AccountRows() {
    // The password "a&b c" must arrive as "a%26b%20c": a bare '&' would end the field, and the
    // space is sent as %20, not as '+'. The three takeover requests share a check class of their
    // own and must leave every user table untouched.
    return {
        {.path = "User",
         .method = "GET",
         .make = Make<Api::UserApi>(),
         .replyIs = Is<Api::UserApiResponse>,
         .writes = {"UserUnit", "UserWeapon", "UserArmor", "UserEquipmentDropCount", "UserMyset", "UserItem",
                    "UserWallet", "UserPresent", "UserGachaTickets", "UserProfile", "UserChallengeDungeon",
                    "UserDungeonEquipment", "UserStorageLimit", "UserBadge", "UserNotice"}},
        {.path = "Login",
         .method = "GET",
         .make = Make<Api::LoginApi>(),
         .replyIs = Is<Api::LoginApiResponse>,
         .writes = {"UserPresent"},
         .extraData = R"({"LoginBonus":[{}]})"},
        {.path = "Masterdata/AppVersion",
         .method = "GET",
         .make = Make<Api::AppVersionApi>(),
         .replyIs = Is<Api::AppVersionApiResponse>},
        {.path = "User/TakeOver",
         .method = "GET",
         .make = Make<Api::TakeOverApi>(),
         .check = Check::TakeOver,
         .replyIs = Is<Api::TakeOver>},
        {.path = "User/TakeOver/Check",
         .make = Make<Api::TakeOverCheckApi>(std::string("1000002"), std::string("a&b c")),
         .body = "UserId=1000002&Password=a%26b%20c",
         .check = Check::TakeOver,
         .replyIs = Is<Api::TakeOverCheck>},
        {.path = "User/TakeOver/Run",
         .make = Make<Api::TakeOverRunApi>(std::string("1000002"), std::string("pw")),
         .body = "UserId=1000002&Password=pw",
         .check = Check::TakeOver,
         .replyIs = Is<Api::TakeOverRunData>},
    };
}

// The requests made during a run carry the dungeon check: challenge, sync, return and death. The
// dungeon list and the two ad reward requests keep the base check, so the path alone does not tell
// which check applies.
std::vector<Row> DungeonRows() {
    // The last argument of the sync request decides its flags: true keeps the defaults, false must
    // give the silent set. Its texts are escaped, so "{}" becomes "%7B%7D" and "[1]" becomes
    // "%5B1%5D", and an empty mission text still sends "Mission=". Booleans go out as 0 or 1, and
    // a Myset id of -1 is sent as it is. The ad reward receipt takes no argument but still posts
    // one fixed field.
    return {
        {.path = "Dungeon",
         .method = "GET",
         .make = Make<Api::DungeonApi>(),
         .replyIs = Is<Api::DungeonApiResponse>,
         .writes = {"UserDungeon"}},
        {.path = "Dungeon/Challenge",
         .make = Make<Api::DungeonChallengeApi>(3, -1),
         .body = "DungeonId=3&MysetId=-1",
         .check = Check::Dungeon,
         .replyIs = Is<Api::DungeonChallengeApiResponse>,
         .writes = {"UserWeapon", "UserArmor", "UserDungeon", "UserDungeonEquipment", "UserChallengeDungeon",
                    "UserWallet", "UserEquipmentDropCount", "UserBadge", "UserNotice"}},
        {.path = "Dungeon/Sync",
         .make = Make<Api::DungeonSyncApi>(std::string("{}"), std::string("[1]"), std::string(""), true),
         .body = "Data=%7B%7D&Check=%5B1%5D&Mission=",
         .check = Check::Dungeon,
         .replyIs = Is<Api::DungeonSyncApiResponse>,
         .writes = {"UserMyset", "UserBadge", "UserNotice"},
         .label = "shown"},
        {.path = "Dungeon/Sync",
         .make = Make<Api::DungeonSyncApi>(std::string("{}"), std::string("[]"), std::string("[]"), false),
         .body = "Data=%7B%7D&Check=%5B%5D&Mission=%5B%5D",
         .check = Check::Dungeon,
         .flags = kSilent,
         .replyIs = Is<Api::DungeonSyncApiResponse>,
         .writes = {"UserMyset", "UserBadge", "UserNotice"},
         .label = "silent"},
        {.path = "Dungeon/BackHome",
         .make = Make<Api::DungeonBackHomeApi>(5, false, false),
         .body = "LastFloor=5&IsDeath=0&UseTicket=0",
         .check = Check::Dungeon,
         .replyIs = Is<Api::DungeonBackHomeApiResponse>,
         .writes = {"UserChallengeDungeon", "UserItem", "UserWeapon", "UserArmor", "UserMyset", "UserWallet",
                    "UserEquipmentDropCount"}},
        {.path = "Dungeon/Death",
         .make = Make<Api::DungeonDeathApi>(true),
         .body = "UseItem=1",
         .check = Check::Dungeon,
         .replyIs = Is<Api::DungeonDeathApiResponse>,
         .writes = {"UserItem"}},
        {.path = "Dungeon/AdRewardLot",
         .make = Make<Api::DungeonAdRewardLotApi>(14),
         .body = "Floor=14",
         .flags = kSilent,
         .replyIs = Is<Api::DungeonAdRewardLotApiResponse>},
        {.path = "Dungeon/AdRewardReceive",
         .make = Make<Api::DungeonAdRewardReceiveApi>(),
         .body = "Hoge=HogeHoge",
         .replyIs = Is<Api::DungeonAdRewardReceiveApiResponse>,
         .writes = {"UserWallet", "UserPresent"}},
    };
}

// Equipment is named by its drop count, in separate fields for weapons and armour. Several numbers
// in one field are joined by a comma, which is escaped: 3 and 7 give "3%2C7". A list with no
// pieces still sends both fields, each with an empty value, as the "Storage/ToHome" row shows.
std::vector<Row> EquipmentRows() {
    // With false, the favourite request must put the pieces into the two "UnFavorite" fields and
    // leave the other two empty. Some replies are shared: "ToBag", "ToHome" and "UpdateFavorite"
    // expect one class, and unlocking and levelling a skill expect another. Reinforcement sends
    // the weapon kind as the number 6.
    return {
        {.path = "Equipment/Reinforcement",
         .make = Make<Api::EquipmentReinforcementApi>(12, GameLogic::KindInformation::Kind::Weapon, 30),
         .body = "DropCount=12&Kind=6&AfterLevel=30",
         .replyIs = Is<Api::EquipmentReinforcementApiResponse>,
         .writes = {"UserWallet", "UserWeapon", "UserArmor", "UserEquipmentDropCount"}},
        {.path = "Storage/EquipmentSale",
         .make = [] { return std::make_unique<Api::StorageEquipmentSaleApi>(Pieces()); },
         .body = "WeaponDropCounts=12&ArmorDropCounts=3%2C7",
         .replyIs = Is<Api::StorageEquipmentSaleApiResponse>,
         .writes = {"UserWeapon", "UserArmor", "UserWallet"}},
        {.path = "Storage/ToBag",
         .make = [] { return std::make_unique<Api::StorageToBagApi>(Pieces()); },
         .body = "WeaponDropCounts=12&ArmorDropCounts=3%2C7",
         .replyIs = Is<Api::StorageApiResponse>,
         .writes = {"UserWeapon", "UserArmor"}},
        {.path = "Storage/ToHome",
         .make =
             [] { return std::make_unique<Api::StorageToHomeApi>(std::vector<const GameLogic::IUserEquipment*>{}); },
         .body = "WeaponDropCounts=&ArmorDropCounts=",
         .replyIs = Is<Api::StorageApiResponse>,
         .writes = {"UserWeapon", "UserArmor"}},
        {.path = "Storage/UpdateFavorite",
         .make = [] { return std::make_unique<Api::StorageUpdateFavoriteApi>(Pieces(), false); },
         .body = "FavoriteWeaponDropCounts=&FavoriteArmorDropCounts=&UnFavoriteWeaponDropCounts=12&"
                 "UnFavoriteArmorDropCounts=3%2C7",
         .replyIs = Is<Api::StorageApiResponse>,
         .writes = {"UserWeapon", "UserArmor"}},
        {.path = "Myset/SetMain",
         .make = Make<Api::MysetSetMainApi>(2),
         .body = "MysetId=2",
         .replyIs = Is<Api::MysetSetMainApiResponse>,
         .writes = {"UserMyset"}},
        // Two held Mysets, neither changed: both named, both empty.
        {.path = "Myset/Update",
         .make =
             [] {
                 // The request takes no arguments and its body names the held Mysets, so they have
                 // to be in the user's table before it is constructed. With ids 1 and 2 the body
                 // becomes "Myset1=&Myset2=".
                 GameLogic::UserMyset::RowList rows;
                 for (int32_t id : {1, 2}) {
                     rows.push_back(std::make_shared<GameLogic::UserMyset::Data>());
                     rows.back()->MysetId = id;
                 }
                 // Goes through the global access because a row's factory has no fixture to ask.
                 // The two rows must be gone after the reply: the table is compared with one that
                 // holds only Myset 7104.
                 Api::UserTableImport::UserData()->UserMysets->Import(rows);
                 return std::make_unique<Api::MysetUpdateApi>();
             },
         .body = "Myset1=&Myset2=",
         .replyIs = Is<Api::MysetUpdateApiResponse>,
         .writes = {"UserMyset"}},
        {.path = "Item/Use",
         .make = Make<Api::ItemUseApi>(1005, 1),
         .body = "ItemId=1005&Amount=1",
         .replyIs = Is<Api::ItemUseApiApiResponse>,
         .writes = {"UserItem"}},
        {.path = "SkillTree/Unlock",
         .make = Make<Api::SkillTreeUnlockApi>(1, 2, 3),
         .body = "UnitId=1&SkillTreeId=2&No=3",
         .replyIs = Is<Api::SkillTreeUnlockApiResponse>,
         .writes = {"UserUnit"}},
        {.path = "SkillTree/LevelUp",
         .make = Make<Api::SkillTreeLevelUpApi>(1, 2, 3, 4),
         .body = "UnitId=1&SkillTreeId=2&No=3&AddLevel=4",
         .replyIs = Is<Api::SkillTreeUnlockApiResponse>,
         .writes = {"UserUnit"}},
        {.path = "SkillTree/ResetAll",
         .make = Make<Api::SkillTreeResetAllApi>(1),
         .body = "UnitId=1",
         .replyIs = Is<Api::SkillTreeResetAllApiResponse>,
         .writes = {"UserUnit", "UserItem"}},
    };
}

// Several rows here write the same tables, so the sets are named once. A change to one of them
// alters the claim of each row that uses it.
std::vector<Row> HomeScreenRows() {
    const std::set<std::string> missionLists = {"UserMissions", "UserMissionDailies", "UserMissionSpecials"};
    // The mission lists plus the tables that a reward can touch. Wallet and items are not among
    // them, so the test also asserts that this reply ignores the "Wallet" and "Items" rows it is
    // given.
    const std::set<std::string> missionReceive = {"UserMissions", "UserMissionDailies", "UserMissionSpecials",
                                                  "UserWeapon",   "UserArmor",          "UserEquipmentDropCount",
                                                  "UserPresent",  "UserStorageLimit"};
    // Unlike the mission reward, this reply takes units, items and the wallet, but not the storage
    // limit.
    const std::set<std::string> presentReceive = {
        "UserPresent", "UserUnit", "UserItem", "UserWallet", "UserWeapon", "UserArmor", "UserEquipmentDropCount"};
    // A mission is received by id or by tab. The id form sends an empty "Type" beside "MissionId",
    // the tab form sends "Type" alone. The daily tab gives 2, and the value 9, cast to the tab
    // type, must fall back to 1. Text is escaped as UTF-8 bytes, so the first character of the new
    // player name becomes "%E5%8B%87". Tracking is the one GET here that sends a query.
    return {
        {.path = "Mission",
         .method = "GET",
         .make = Make<Api::MissionListApi>(),
         .replyIs = Is<Api::MissionListApiResponse>,
         .writes = missionLists},
        {.path = "Mission/Tracking",
         .method = "GET",
         .make = Make<Api::MissionTrackingApi>(GameLogic::MissionTrackingType::Type::ACTIVE_PUSH_NOTIFICATION),
         .query = "MissionType=17200",
         .replyIs = Is<Api::MissionListApiResponse>,
         .writes = missionLists},
        {.path = "Mission/Receive",
         .make = Make<Api::MissionReceiveApi>(1001),
         .body = "MissionId=1001&Type=",
         .replyIs = Is<Api::MissionReceiveApiResponse>,
         .writes = missionReceive,
         .label = "one"},
        {.path = "Mission/Receive",
         .make = Make<Api::MissionReceiveApi>(AppPlayerView::IMissionMenu::State::Daily),
         .body = "Type=2",
         .replyIs = Is<Api::MissionReceiveApiResponse>,
         .writes = missionReceive,
         .label = "daily_tab"},
        {.path = "Mission/Receive",
         .make = Make<Api::MissionReceiveApi>(static_cast<AppPlayerView::IMissionMenu::State>(9)),
         .body = "Type=1",
         .replyIs = Is<Api::MissionReceiveApiResponse>,
         .writes = missionReceive,
         .label = "unknown_tab"},
        // "Received" lists what was taken; it is shown, not stored.
        {.path = "Present/Receive",
         .make = Make<Api::PresentReceiveApi>(4),
         .body = "Id=4",
         .replyIs = Is<Api::PresentReceiveApiResponse>,
         .writes = presentReceive,
         .extraData = R"({"Received":[{"Id":4}]})",
         .label = "one"},
        {.path = "Present/Receive",
         .make =
             [] {
                 // Several presents travel in one "Id" field and not in repeated ones: 4, 9 and 12
                 // are joined by commas and escaped to "4%2C9%2C12".
                 return std::make_unique<Api::PresentReceiveApi>(std::vector<int32_t>{4, 9, 12});
             },
         .body = "Id=4%2C9%2C12",
         .replyIs = Is<Api::PresentReceiveApiResponse>,
         .writes = presentReceive,
         .extraData = R"({"Received":[{"Id":4},{"Id":9},{"Id":12}]})",
         .label = "several"},
        // Clears the badge of a held row; with none held, the full reply's "Badge" is not read.
        {.path = "Notice/ReadAll",
         .method = "GET",
         .make = Make<Api::NoticeReadAllApi>(),
         .replyIs = Is<Api::NoticeReadAllApiResponse>},
        {.path = "Profile/ChangeName",
         .make = Make<Api::ProfileChangeNameApi>(std::string("勇者 & co")),
         .body = "PlayerName=%E5%8B%87%E8%80%85%20%26%20co",
         .replyIs = Is<Api::ProfileChangeNameApiResponse>,
         .writes = {"UserProfile"}},
        {.path = "Profile/Stats",
         .method = "GET",
         .make = Make<Api::StatsApi>(),
         .replyIs = Is<Api::StatsApiResponse>,
         .extraData = R"({"Stats":[{"Description":"a"}]})"},
        {.path = "Home/Banner",
         .method = "GET",
         .make = Make<Api::HomeBannerApi>(),
         .replyIs = Is<Api::HomeBannerResponse>,
         .extraData = R"({"HomeBanner":[{"Id":1,"Type":2,"Link":"Gacha"}]})"},
    };
}

// The lineups are only read: their rows carry an extra key for the list and name no table. Of the
// store purchase requests, only the purchase itself writes tables; its start and its failure
// report must leave the user data alone.
std::vector<Row> CommerceRows() {
    using Kind = GameLogic::KindInformation::Kind;
    // Enum values go out as numbers: paying with diamonds sends "CostKind=2", with gold tickets
    // "CostKind=3", and a cancelled purchase sends reason 1. The receipt is JSON text inside a
    // form field, so its '+' must become "%2B", because a form decoder reads a bare '+' as a
    // space. The gacha result names drop count 7102, the weapon that the full reply carries under
    // "Weapons".
    return {
        {.path = "Gacha/ShopLineup",
         .method = "GET",
         .make = Make<Api::GachaShopLineupApi>(),
         .replyIs = Is<Api::Gacha::GachaShopLineup>,
         .extraData = R"({"ShopLineup":[{"LineupId":1}]})"},
        {.path = "Gacha/Roll",
         .make = Make<Api::GachaRollApi>(2, 202),
         .body = "GachaShopLineupId=2&GachaId=202",
         .replyIs = Is<Api::Gacha::GachaRoll>,
         .writes = {"UserEquipmentDropCount", "UserWallet", "UserWeapon", "UserArmor", "UserPresent"},
         .extraData = R"({"GachaResults":[{"Kind":6,"DropCount":7102}],"ShopLineup":[]})"},
        {.path = "Shop/ItemLineup",
         .method = "GET",
         .make = Make<Api::ShopLineupApi>(),
         .replyIs = Is<Api::ShopLineupApiResponse>,
         .extraData = R"({"ShopItemLineup":[{"LineupId":1,"PriceType":1}]})"},
        {.path = "Shop/ItemLineup/Purchase",
         .make = Make<Api::ShopLineupPurchaseApi>(4, Kind::Diamonds, 3),
         .body = "LineupId=4&CostKind=2&Amount=3",
         .replyIs = Is<Api::ShopLineupPurchaseApiResponse>,
         .writes = {"UserPresent", "UserWallet"},
         .label = "diamonds"},
        {.path = "Shop/ItemLineup/Purchase",
         .make = Make<Api::ShopLineupPurchaseApi>(4, Kind::GoldTicket, 1),
         .body = "LineupId=4&CostKind=3&Amount=1",
         .replyIs = Is<Api::ShopLineupPurchaseApiResponse>,
         .writes = {"UserPresent", "UserWallet"},
         .label = "gold_tickets"},
        {.path = "Shop/StoreItemLineup",
         .method = "GET",
         .make = Make<Api::ShopStoreItemLineupApi>(),
         .replyIs = Is<Api::ShopStoreItemLineupApiResponse>,
         .extraData = R"({"ShopStoreItemLineup":[{"LineupId":1,"TabType":2}]})"},
        {.path = "Shop/StoreItemLineup/Purchase/Start",
         .make = Make<Api::StoreItemPurchaseStartApi>(5),
         .body = "LineupId=5",
         .replyIs = Is<Api::StoreItemPurchaseStartApiResponse>},
        {.path = "Shop/StoreItemLineup/Purchase",
         .make = Make<Api::StoreItemPurchaseApi>(std::string(R"({"a":"b+c"})")),
         .body = "Receipt=%7B%22a%22%3A%22b%2Bc%22%7D",
         .replyIs = Is<Api::StoreItemPurchaseApiResponse>,
         .writes = {"UserPresent", "UserWallet", "UserWeapon", "UserArmor", "UserEquipmentDropCount",
                    "UserStorageLimit"}},
        {.path = "Shop/StoreItemLineup/Purchase/Fail",
         .make = Make<Api::StoreItemPurchaseFailApi>(5, std::string("jp.local.pack"),
                                                     platform::PurchaseFailureReason::Cancelled),
         .body = "LineupId=5&ProductId=jp.local.pack&PurchaseFailureReason=1",
         .replyIs = Is<Api::StoreItemPurchaseFailApiResponse>},
    };
}

// These rows set debug, which makes the test point the debug server setting at the local server
// and supply the key before it builds the request.
std::vector<Row> DebugRows() {
    // The key is the first field of every debug body. The text ends in '&' so that the other
    // fields can follow directly; the present request has no other fields and cuts that last
    // character off.
    const std::string key = std::string("DebugKey=") + kDebugKey + "&";
    // The requests for one piece and for a whole rarity share a reply class, for weapons and for
    // armour alike. In the fake time the space becomes "%20" and each colon "%3A", while the
    // hyphens stay as they are.
    return {
        {.path = "Debug/AddWallet",
         .make = Make<Api::DebugAddWallet>(int64_t{0}, int64_t{0}, int64_t{0}, int64_t{1000}),
         .body = key + "GoldTicket=0&FreeDiamond=0&PaidDiamond=0&Coin=1000",
         .replyIs = Is<Api::DebugAddWalletResponse>,
         .writes = {"UserWallet"},
         .debug = true},
        {.path = "Debug/AddDebugPresent",
         .make = Make<Api::DebugAddPresent>(),
         .body = key.substr(0, key.size() - 1),
         .replyIs = Is<Api::DebugAddPresentResponse>,
         .writes = {"UserWeapon", "UserArmor", "UserEquipmentDropCount", "UserPresent"},
         .debug = true},
        {.path = "Debug/AddUnitExp",
         .make = Make<Api::DebugAddUnitExpApi>(1, 250),
         .body = key + "UnitId=1&Exp=250",
         .replyIs = Is<Api::DebugAddUnitExpApiResponse>,
         .writes = {"UserUnit"},
         .debug = true},
        {.path = "Debug/AddWeapon",
         .make = Make<Api::DebugAddWeapon>(1001, 3, 2),
         .body = key + "WeaponId=1001&Rarity=3&Attribute=2",
         .replyIs = Is<Api::DebugAddWeaponResponse>,
         .writes = {"UserWeapon", "UserEquipmentDropCount"},
         .debug = true},
        {.path = "Debug/AddArmor",
         .make = Make<Api::DebugAddArmor>(2001, 1, 0),
         .body = key + "ArmorId=2001&Rarity=1&Attribute=0",
         .replyIs = Is<Api::DebugAddArmorResponse>,
         .writes = {"UserArmor", "UserEquipmentDropCount"},
         .debug = true},
        {.path = "Debug/AddWeaponRarityAll",
         .make = Make<Api::DebugAddWeaponRarityAll>(4),
         .body = key + "Rarity=4",
         .replyIs = Is<Api::DebugAddWeaponResponse>,
         .writes = {"UserWeapon", "UserEquipmentDropCount"},
         .debug = true},
        {.path = "Debug/AddArmorRarityAll",
         .make = Make<Api::DebugAddArmorRarityAll>(5),
         .body = key + "Rarity=5",
         .replyIs = Is<Api::DebugAddArmorResponse>,
         .writes = {"UserArmor", "UserEquipmentDropCount"},
         .debug = true},
        {.path = "Debug/SetFakeTime",
         .make = Make<Api::DebugSetFakeTime>(std::string("2030-01-02 03:04:05")),
         .body = key + "FakeTime=2030-01-02%2003%3A04%3A05",
         .replyIs = Is<Api::DebugSetFakeTimeResponse>,
         .debug = true},
    };
}

// Adds the row parameter to the API fixture. The base constructor has already started the API
// context and the server when the constructor below runs.
class EndpointCatalogue : public ApiFixture, public ::testing::WithParamInterface<Row> {
protected:
    // Replaces the base fixture's user, which was given the small Profiles test table, with a
    // plain UserData, so that the probes meet the real tables. The new object has to be bound
    // again, because the binder still holds the old one.
    EndpointCatalogue() {
        user = std::make_shared<UserData>();
        // FullData puts the same three identity values into the reply, so the reply speaks of the
        // user who is held here. The hash is derived from the Uuid and the salt, so a changed Uuid
        // must be set before this hash is computed.
        user->UserId = "1000001";
        user->Uuid = "catalogue-uuid";
        user->UidHash = CryptoUtil::Md5Sum(user->Uuid + App::ConfigApi::CHECK_SALT());
        GameLogic::Binder::SetUserData(user);
    }

    // "Data" of the full reply, with the row's own keys added.
    std::string FullData(const std::string& extra) const {
        // Two objects are filled side by side: inner becomes "User", and data is the level around
        // it.
        boost::json::object inner{{"UserId", user->UserId}, {"Uuid", user->Uuid}, {"UidHash", user->UidHash}};
        boost::json::object data;
        // The probe's level decides the target: "Badge" and "Notice" go into data, every other key
        // into inner. A new probe therefore enters every row's reply without further work.
        for (const TableProbe& p : Probes()) (p.atDataLevel ? data : inner)[p.key] = boost::json::parse(p.rowsJson);
        // Must follow the loop, since inner is moved away here and anything added to it later
        // would be lost.
        data["User"] = std::move(inner);
        if (!extra.empty()) {
            const boost::json::value more = boost::json::parse(extra);
            // The extra text must be a JSON object; as_object throws on any other kind of value.
            for (const auto& [k, v] : more.as_object()) data[k] = v;
        }
        return boost::json::serialize(data);
    }
};

// Follows one request through its whole course: the server's answer is set, the request is built
// and queued, its settings are checked while it waits, then the exchange runs, and at last the
// received text and all probed tables are compared.
TEST_P(EndpointCatalogue, RequestOnTheWireAndTablesItsReplyWrites) {
    const Row& row = GetParam();
    // The mapping of the local server's account is not what is tested here: every path answers
    // the full reply.
    const std::string data = FullData(row.extraData);
    // The handler keeps its own copy of the text and parses it for each request. Only this row's
    // method and path are set, so a request sent elsewhere does not get this answer.
    server->SetEndpoint(row.method, row.path,
                        [data](const game_server::GameServer::Request&, game_server::GameAccount&) {
                            return game_server::GameServer::Reply{200, "", boost::json::parse(data).as_object()};
                        });

    if (row.debug) {
        // Both settings are in place before the request is built, and the address leads to the
        // local server, so the Url check below holds for debug rows too.
        platform::Settings::SetOverride(Api::DebugApi::DEBUG_SERVER_SETTING, server->BaseUrl());
        platform::Settings::SetOverride(Api::DebugApi::DEBUG_KEY_SETTING, kDebugKey);
    }
    // The overrides are global and would carry over into the next test. A destructor clears them
    // on every way out, including the early return of a failed ASSERT. It also runs for rows that
    // set nothing.
    struct ClearDebugSettings {
        ~ClearDebugSettings() {
            platform::Settings::ClearOverride(Api::DebugApi::DEBUG_SERVER_SETTING);
            platform::Settings::ClearOverride(Api::DebugApi::DEBUG_KEY_SETTING);
        }
    } clearDebugSettings;
    // Comes before the snapshots on purpose: the factory of "Myset/Update" itself writes to a user
    // table, and that must not count as a change made by the reply.
    std::unique_ptr<Api::AbstractApi> api = row.make();
    // One text per probe, in the order of Probes(), so before[i] belongs to Probes()[i].
    std::vector<std::string> before;
    for (const TableProbe& p : Probes()) before.push_back(p.snapshot(*user));

    // Holding the reply here keeps it alive after the connector has let go of it.
    std::shared_ptr<Api::Response> reply;
    // Counters and not flags, so that an action called twice fails the test as well.
    int succeeded = 0, failed = 0;
    api->SetSucceededAction([&](const std::shared_ptr<Api::Response>& r) {
        reply = r;
        ++succeeded;
    });
    api->SetFailedAction([&](int32_t) { ++failed; });
    // Forgets whatever the server has recorded so far, so that the count of one further down
    // covers this request alone.
    server->ClearRequests();
    api->Request();
    // No frame has been stepped since Request(), so the entry is still waiting and can be
    // inspected before it is sent. The test has to stop here if the list is empty, because back()
    // on an empty list is undefined.
    ASSERT_FALSE(connector->ConnectList().empty()) << "the request was not queued";
    // A copy of the pointer, so the data stays readable even when the entry leaves the queue.
    const std::shared_ptr<Api::ConnectData> queued = connector->ConnectList().back();

    // The Url holds no query, even for the row that has one: the tracking request is expected to
    // end in "/v1/Mission/Tracking" here, and its field shows up only in the target that the
    // server received.
    EXPECT_EQ(queued->Url, server->BaseUrl() + "/v1/" + row.path);
    EXPECT_EQ(queued->ConnectType, row.method == "GET" ? Api::ConnectType::Get : Api::ConnectType::Post);
    EXPECT_EQ(queued->IsRetrySelect, row.flags.IsRetrySelect);
    EXPECT_EQ(queued->IsShowConnecting, row.flags.IsShowConnecting);
    EXPECT_EQ(queued->IsShowErrorMessage, row.flags.IsShowErrorMessage);
    EXPECT_EQ(queued->IsCheckMaster, row.flags.IsCheckMaster);
    EXPECT_EQ(queued->IsInterrupt, row.flags.IsInterrupt);
    // Must stop the test on null, because typeid of a dereferenced null pointer throws.
    ASSERT_TRUE(queued->ResponseCheck);
    const std::type_info& check = typeid(*queued->ResponseCheck);
    // Each failure prints the name of the class that was found, since the type comparison alone
    // would not say much.
    switch (row.check) {
    case Check::Base: EXPECT_EQ(check, typeid(Api::ResponseCheck)) << check.name(); break;
    case Check::Dungeon: EXPECT_EQ(check, typeid(Api::DungeonResponseCheck)) << check.name(); break;
    case Check::TakeOver: EXPECT_EQ(check, typeid(Api::TakeOverResponseCheck)) << check.name(); break;
    }
    // Tests that the parameters are absent. An empty map would fail here, even though it has no
    // field to send either.
    if (row.method == "GET" && row.query.empty()) {
        EXPECT_FALSE(queued->Parameters) << "a GET without fields sends no query";
    }

    // Also succeeds when the queue has paused, which is why the next check follows. Its message
    // shows the last error event, if there was one.
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(connector->IsPause()) << "the exchange ended in an error: "
                                       << (events->lines.empty() ? "" : events->lines.back());
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 0);
    // The reply is dereferenced in the next check, so the test ends here if no success action
    // delivered one.
    ASSERT_TRUE(reply);
    EXPECT_TRUE(row.replyIs(reply.get())) << typeid(*reply).name();

    const auto requests = server->Requests();
    // Exactly one request: a retry, or a second request set off by the reply, would show up here.
    // It also guards the access to the first element.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, row.method);
    // The text as the server received it, so this covers the building of the query: for tracking
    // it is "/v1/Mission/Tracking?MissionType=17200".
    EXPECT_EQ(requests[0].target, "/v1/" + row.path + (row.query.empty() ? "" : "?" + row.query));
    EXPECT_EQ(requests[0].body, row.method == "GET" ? "" : row.body);

    // Goes through all probes and not just the tables in writes, because a key that lands in the
    // wrong table can only be seen in a table the row does not name.
    for (size_t i = 0; i < Probes().size(); ++i) {
        const TableProbe& p = Probes()[i];
        // Adds the table and its key to any failure in this pass, for instance UserWeapon
        // ("Weapons"); otherwise the message would not say which probe was meant.
        SCOPED_TRACE(p.table + " (\"" + p.key + "\")");
        const std::string after = p.snapshot(*user);
        // A written table must match the probe row alone, so rows held before may not remain
        // beside it. Any other table must have the text it had before the request, whether that
        // was empty or not.
        if (row.writes.count(p.table))
            EXPECT_EQ(after, p.expected()) << "the reply's rows do not arrive in this table";
        else
            EXPECT_EQ(after, before[i]) << "a table the reply does not write changed";
    }
    // The loop above goes by the probes, so a name in writes that no probe has, such as a misspelt
    // one, would never be compared there. Here it fails with that name.
    for (const std::string& table : row.writes) {
        bool known = false;
        for (const TableProbe& p : Probes()) known = known || p.table == table;
        EXPECT_TRUE(known) << "no probe for " << table;
    }
}

// The row function is called once, at registration, and its rows are copied. The prefix and the
// row name make up the full test name, which ends in "/User_TakeOver_Check" for the takeover
// check, so one row can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Account, EndpointCatalogue, ::testing::ValuesIn(AccountRows()), RowName);
INSTANTIATE_TEST_SUITE_P(Dungeon, EndpointCatalogue, ::testing::ValuesIn(DungeonRows()), RowName);
INSTANTIATE_TEST_SUITE_P(Equipment, EndpointCatalogue, ::testing::ValuesIn(EquipmentRows()), RowName);
INSTANTIATE_TEST_SUITE_P(HomeScreen, EndpointCatalogue, ::testing::ValuesIn(HomeScreenRows()), RowName);
INSTANTIATE_TEST_SUITE_P(Commerce, EndpointCatalogue, ::testing::ValuesIn(CommerceRows()), RowName);
// Row names need to be unique only within one of these lines, because the area's prefix keeps the
// areas apart.
INSTANTIATE_TEST_SUITE_P(Debug, EndpointCatalogue, ::testing::ValuesIn(DebugRows()), RowName);

} // namespace
