// Every endpoint reply from an untrusted server: the first byte picks the reply class, the rest
// is the reply text. An accepted reply is imported into tables that already hold a row each;
// afterwards every table the class does not write is exactly as it was, and every table is
// sound: no empty row pointers, no two rows of one key, and its JSON form reads back.
#include <boost/json.hpp>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/UserData.h"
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
#include "gameplay/Binder.h"
#include "platform/PreferenceStore.h"
#include "server/api/account/AppVersionApiResponseParser.h"
#include "server/api/debug/DebugAddArmorResponseParser.h"
#include "server/api/debug/DebugAddPresentResponseParser.h"
#include "server/api/debug/DebugAddUnitExpApiResponseParser.h"
#include "server/api/debug/DebugAddWalletResponseParser.h"
#include "server/api/debug/DebugAddWeaponResponseParser.h"
#include "server/api/debug/DebugSetFakeTimeResponseParser.h"
#include "server/api/dungeon/DungeonAdRewardLotParser.h"
#include "server/api/dungeon/DungeonAdRewardReceiveParser.h"
#include "server/api/dungeon/DungeonBackHomeParser.h"
#include "server/api/dungeon/DungeonChallengeParser.h"
#include "server/api/dungeon/DungeonDeathParser.h"
#include "server/api/dungeon/DungeonParser.h"
#include "server/api/dungeon/DungeonSyncParser.h"
#include "server/api/equipment/EquipmentReinforcementApiResponsePaser.h"
#include "server/api/equipment/ItemUseApiApiResponseParser.h"
#include "server/api/account/LoginResponseParser.h"
#include "server/api/myset/MysetSetMainResponseParser.h"
#include "server/api/myset/MysetUpdateResponseParser.h"
#include "server/api/equipment/SkillTreeResetAllApiResponseParser.h"
#include "server/api/equipment/SkillTreeUnlockApiResponseParser.h"
#include "server/api/equipment/StorageEquipmentSaleResponseParser.h"
#include "server/api/equipment/StorageResponseParser.h"
#include "server/api/takeover/TakeOverCheckResponse.h"
#include "server/api/takeover/TakeOverResponse.h"
#include "server/api/takeover/TakeOverRunResponse.h"
#include "server/api/account/UserResponseParser.h"
#include "server/api/home/HomeBannerApiResponseParser.h"
#include "server/api/home/MissionListResponseParser.h"
#include "server/api/home/MissionReceiveResponseParser.h"
#include "server/api/home/NoticeReadAllApiResponseParser.h"
#include "server/api/home/PresentReceiveResponseParser.h"
#include "server/api/account/ProfileChangeNameResponseParser.h"
#include "server/api/shop/ShopLineupPurchaseResponseParser.h"
#include "server/api/shop/ShopLineupResponseParser.h"
#include "server/api/shop/ShopStoreItemLineupResponseParser.h"
#include "server/api/account/StatsResponseParser.h"
#include "server/api/shop/StoreItemPurchaseApiResponseParser.h"
#include "server/api/shop/StoreItemPurchaseFailApiResponseParser.h"
#include "server/api/shop/StoreItemPurchaseStartApiResponseParser.h"
#include "server/api/gacha/GachaParser.h"
#include "server/api/gacha/GachaRollParser.h"

namespace {

// The parser is a factory rather than an instance, so each input starts with a new parser and no
// reply left from the last one. The names in writes are matched as text against Table::name; a
// table that a reply changes but that is missing or misspelt here makes the run abort.
struct ReplyClass {
    std::function<std::unique_ptr<Api::ResponseParser>()> parser;
    std::set<std::string> writes; // the tables' class names
};

// Wraps a concrete parser type in a function returning the base pointer, so that unrelated parser
// classes fit in one list.
template <class TParser> std::function<std::unique_ptr<Api::ResponseParser>()> Parser() {
    return [] { return std::make_unique<TParser>(); };
}

// To add a reply class: a row here (its index is the first byte of its inputs).
const std::vector<ReplyClass>& Classes() {
    // The position in this list is the meaning of an input's first byte, so a row inserted in the
    // middle makes saved inputs run against other classes; adding at the end keeps the existing
    // indexes. An empty set is the strictest entry: every probed table must then come out
    // unchanged. Being listed only permits a change and does not require one.
    static const std::vector<ReplyClass> classes = {
        {Parser<Api::UserResponseParser>(),
         {"UserUnit", "UserWeapon", "UserArmor", "UserEquipmentDropCount", "UserMyset", "UserItem", "UserWallet",
          "UserPresent", "UserGachaTickets", "UserProfile", "UserChallengeDungeon", "UserDungeonEquipment",
          "UserStorageLimit", "UserBadge", "UserNotice"}},
        {Parser<Api::LoginResponseParser>(), {"UserPresent"}},
        {Parser<Api::AppVersionApiResponseParser>(), {}},
        {Parser<Api::TakeOverResponse>(), {}},
        {Parser<Api::TakeOverCheckResponse>(), {}},
        {Parser<Api::TakeOverRunResponse>(), {}},
        {Parser<Api::DungeonParser>(), {"UserDungeon"}},
        {Parser<Api::DungeonChallengeParser>(),
         {"UserWeapon", "UserArmor", "UserDungeon", "UserDungeonEquipment", "UserChallengeDungeon", "UserWallet",
          "UserEquipmentDropCount", "UserBadge", "UserNotice"}},
        {Parser<Api::DungeonSyncParser>(), {"UserMyset", "UserBadge", "UserNotice"}},
        {Parser<Api::DungeonBackHomeParser>(),
         {"UserChallengeDungeon", "UserItem", "UserWeapon", "UserArmor", "UserMyset", "UserWallet",
          "UserEquipmentDropCount"}},
        {Parser<Api::DungeonDeathParser>(), {"UserItem"}},
        {Parser<Api::DungeonAdRewardLotParser>(), {}},
        {Parser<Api::DungeonAdRewardReceiveParser>(), {"UserWallet", "UserPresent"}},
        {Parser<Api::EquipmentReinforcementApiResponsePaser>(),
         {"UserWallet", "UserWeapon", "UserArmor", "UserEquipmentDropCount"}},
        {Parser<Api::StorageEquipmentSaleResponseParser>(), {"UserWeapon", "UserArmor", "UserWallet"}},
        {Parser<Api::StorageResponseParser>(), {"UserWeapon", "UserArmor"}},
        {Parser<Api::MysetSetMainResponseParser>(), {"UserMyset"}},
        {Parser<Api::MysetUpdateResponseParser>(), {"UserMyset"}},
        {Parser<Api::SkillTreeUnlockApiResponseParser>(), {"UserUnit"}},
        {Parser<Api::SkillTreeResetAllApiResponseParser>(), {"UserUnit", "UserItem"}},
        {Parser<Api::ItemUseApiApiResponseParser>(), {"UserItem"}},
        {Parser<Api::DebugAddWalletResponseParser>(), {"UserWallet"}},
        {Parser<Api::DebugAddPresentResponseParser>(),
         {"UserWeapon", "UserArmor", "UserEquipmentDropCount", "UserPresent"}},
        {Parser<Api::DebugAddUnitExpApiResponseParser>(), {"UserUnit"}},
        {Parser<Api::DebugAddWeaponResponseParser>(), {"UserWeapon", "UserEquipmentDropCount"}},
        {Parser<Api::DebugAddArmorResponseParser>(), {"UserArmor", "UserEquipmentDropCount"}},
        {Parser<Api::DebugSetFakeTimeResponseParser>(), {}},
        {Parser<Api::MissionListResponseParser>(), {"UserMissions", "UserMissionDailies", "UserMissionSpecials"}},
        {Parser<Api::MissionReceiveResponseParser>(),
         {"UserMissions", "UserMissionDailies", "UserMissionSpecials", "UserWeapon", "UserArmor",
          "UserEquipmentDropCount", "UserPresent", "UserStorageLimit"}},
        {Parser<Api::PresentReceiveResponseParser>(),
         {"UserPresent", "UserUnit", "UserItem", "UserWallet", "UserWeapon", "UserArmor", "UserEquipmentDropCount"}},
        {Parser<Api::NoticeReadAllApiResponseParser>(), {"UserBadge"}},
        {Parser<Api::ProfileChangeNameResponseParser>(), {"UserProfile"}},
        {Parser<Api::StatsResponseParser>(), {}},
        {Parser<Api::HomeBannerApiResponseParser>(), {}},
        {Parser<Api::Gacha::GachaParser>(), {}},
        {Parser<Api::Gacha::GachaRollParser>(),
         {"UserEquipmentDropCount", "UserWallet", "UserWeapon", "UserArmor", "UserPresent"}},
        {Parser<Api::ShopLineupResponseParser>(), {}},
        {Parser<Api::ShopLineupPurchaseResponseParser>(), {"UserPresent", "UserWallet"}},
        {Parser<Api::ShopStoreItemLineupResponseParser>(), {}},
        {Parser<Api::StoreItemPurchaseStartApiResponseParser>(), {}},
        {Parser<Api::StoreItemPurchaseApiResponseParser>(),
         {"UserPresent", "UserWallet", "UserWeapon", "UserArmor", "UserEquipmentDropCount", "UserStorageLimit"}},
        {Parser<Api::StoreItemPurchaseFailApiResponseParser>(), {}},
    };
    return classes;
}

// Holds one table's operations behind plain function types, so that tables of different row types
// can be walked in a single loop. The name must equal the text used in ReplyClass::writes.
struct Table {
    std::string name;
    std::function<std::string(const GameLogic::UserData&)> snapshot;
    std::function<void(GameLogic::UserData&)> check;
};

// Builds the entry for one table type. The two functions capture nothing and take the account as
// an argument, so one static list serves the new account that each input creates.
template <class TTable> Table Probe() {
    return {std::string(TTable::CLASS_NAME),
            [](const GameLogic::UserData& u) { return u.GetTable<TTable>()->ToJson(); },
            [](GameLogic::UserData& u) {
                // This is a reference to the table's own rows, not a copy, so the check sees what
                // the import left there.
                const auto& rows = u.GetTable<TTable>()->GetList();
                std::vector<typename TTable::KeyType> keys;
                for (const auto& row : rows) {
                    // The null test has to come before the key is read, since the following lines
                    // dereference the row.
                    if (!row) std::abort();
                    // Every earlier key is compared with plain equality, so a key type needs
                    // neither an ordering nor a hash. With keys 1, 2, 1 the third row meets the
                    // first and aborts. The cost grows with the square of the row count.
                    for (const auto& k : keys)
                        if (k == row->GetPrimaryKey()) std::abort();
                    keys.push_back(row->GetPrimaryKey());
                }
                // Only asks that the encoded rows can be decoded again; it does not compare the
                // values.
                if (!App::JsonUtils::DeserializeList<typename TTable::RowPtr>(App::JsonUtils::SerializeList(rows)))
                    std::abort();
            }};
}

const std::vector<Table>& Tables() {
    // The order here ties each table to its snapshot, since the entry function matches them by
    // index. A table left out is neither compared nor checked, even if a reply class names it.
    // UserItemEffect is in no class's write set, so any reply that alters it aborts.
    static const std::vector<Table> tables = {
        Probe<GameLogic::UserUnit>(),
        Probe<GameLogic::UserWeapon>(),
        Probe<GameLogic::UserArmor>(),
        Probe<GameLogic::UserMyset>(),
        Probe<GameLogic::UserItem>(),
        Probe<GameLogic::UserPresent>(),
        Probe<GameLogic::UserGachaTickets>(),
        Probe<GameLogic::UserDungeon>(),
        Probe<GameLogic::UserMissions>(),
        Probe<GameLogic::UserMissionDailies>(),
        Probe<GameLogic::UserMissionSpecials>(),
        Probe<GameLogic::UserWallet>(),
        Probe<GameLogic::UserEquipmentDropCount>(),
        Probe<GameLogic::UserChallengeDungeon>(),
        Probe<GameLogic::UserDungeonEquipment>(),
        Probe<GameLogic::UserStorageLimit>(),
        Probe<GameLogic::UserProfile>(),
        Probe<GameLogic::UserBadge>(),
        Probe<GameLogic::UserNotice>(),
        Probe<GameLogic::UserItemEffect>(),
    };
    return tables;
}

// Tables that hold a row, so that an import has something to keep or lose.
std::shared_ptr<GameLogic::UserData> HeldAccount() {
    // A new account is made on every call, so one input's imports cannot leak into the next
    // input's starting state.
    auto user = std::make_shared<GameLogic::UserData>();
    // The same id as in the seed replies.
    user->UserId = "1000001";
    // The row type is deduced from the table pointer, so one helper fills tables of different
    // classes. A text that does not decode is skipped silently and leaves its table unfilled, so a
    // mistake in the rows below would weaken the test without failing it.
    auto rows = [](const char* text, auto* table) {
        using T = std::remove_pointer_t<decltype(table)>;
        if (auto list = App::JsonUtils::DeserializeList<typename T::RowPtr>(text)) table->Import(*list);
    };
    // These rows share keys with the full reply text but differ in their values: the unit goes
    // from level 2 to 3, the item amount from 2 to 1, the coins from 10 to 20. An import that
    // reaches the wrong table therefore shows up as a difference.
    rows(R"([{"UnitId":1,"Level":2}])", user->UserUnits);
    // The full reply sends a weapon with DropCount 1 but none with 2, so the second row is the one
    // that an import either keeps or drops.
    rows(R"([{"DropCount":1,"StorageType":1},{"DropCount":2,"StorageType":2}])", user->UserWeapons);
    rows(R"([{"DropCount":3,"StorageType":1}])", user->UserArmors);
    rows(R"([{"ItemId":1,"Amount":2}])", user->UserItems);
    rows(R"([{"Coin":10}])", user->UserWallets);
    rows(R"([{"Id":4,"Kind":1}])", user->UserPresents);
    return user;
}

// The value placed after the "User" key in the seeds, so its braces must balance on their own. It
// mixes good rows with bad ones on purpose: a DropCount that is text, a bare 7 among the items,
// and a Password key given twice.
const char* kFullUser =
    R"({"UserId":"1000001","Uuid":"u","UidHash":"h","Password":"p","Units":[{"UnitId":1,"Level":3,"ActiveSkills":[{"SkillId":1,"Level":1}]}],)"
    R"("Weapons":[{"DropCount":1,"Level":2,"StorageType":1,"Attribute":2},{"DropCount":"x"}],"Armors":[{"DropCount":3,"StorageType":9}],)"
    R"("Mysets":[{"MysetId":1,"IsMain":true}],"Items":[{"ItemId":1,"Amount":1},7],"Presents":[{"Id":4,"Kind":6}],)"
    R"("GachaTickets":[{"TicketId":1,"Amount":2}],"Dungeons":[{"DungeonId":1,"UnitId":1,"MaxFloor":3}],)"
    R"("Wallet":{"Coin":20},"EquipmentDropCount":{"Weapon":2,"Armor":3},"ChallengeDungeon":{"DungeonId":1,"IsChallenge":1},)"
    R"("DungeonEquipment":{"UnitId":1,"WeaponDropCount":1},"StorageLimit":{"Bag":100,"Home":200},"Profile":{"Name":"n"},)"
    R"("AdReward":{"Kind":1,"Amount":5,"WatchedAdLimit":true},"Password":"x","TakeOverLock":{"Id":1}})";

} // namespace

std::vector<std::string> FuzzSeeds() {
    std::vector<std::string> seeds;
    // One seed for each class, all with the same reply text; only the first byte differs. The Data
    // object carries the fields of many endpoints at once, so each parser can find its own among
    // keys that it does not use.
    for (size_t i = 0; i < Classes().size(); ++i) {
        // The index fits in one byte and is below the class count, so the remainder taken in the
        // entry function gives back the same class. Index 0 becomes a real zero byte, which the
        // count constructor keeps.
        std::string text =
            std::string(1, static_cast<char>(i)) + R"({"Status":"OK","Code":200,"ServerTime":"2026-01-02T03:04:05Z",)" +
            R"("Data":{"User":)" + kFullUser +
            R"(,"Badge":{"IsShowNoticeBadge":true},"Notice":{"LatestNoticeId":3},"LoginBonus":[{}],"Received":[{"Id":4}],)"
            R"("ShopLineup":[{"LineupId":1}],"GachaResults":[{"Kind":6,"DropCount":1}],"Stats":[{"Description":"a"}],)"
            R"("HomeBanner":[{"Id":1,"Type":2,"Link":"Gacha"}],"ShopItemLineup":[{"LineupId":1}],)"
            R"("AppVersion":"1.0.0","UserId":"1000001","Uuid":"u","UidHash":"h"}})";
        seeds.push_back(std::move(text));
    }
    // Byte 9 selects DungeonBackHomeParser, which may write weapons and the wallet. Here the
    // weapon list is a number, the coin amount is text and the badge is an array, so the shapes
    // are wrong while the JSON itself is valid.
    seeds.push_back(std::string(1, '\x09') +
                    R"({"Code":0,"Data":{"User":{"Weapons":5,"Wallet":{"Coin":"x"}},"Badge":[]}})");
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The initializer runs once, on the first input that is not empty, and the preference store it
    // installs stays for the rest of the process. It comes before any account or parser is made.
    static const bool setUp = [] {
        engine::Log::SetEnabled(false);
        platform::PreferenceStore::SetDefault(
            std::make_unique<platform::PreferenceStore>(FuzzTempDir("reply_parsers") / "prefs"));
        return true;
    }();
    (void)setUp;
    // The remainder makes every byte value valid. With the 42 classes listed, 42 selects the first
    // class again and 255 selects index 3.
    const ReplyClass& replyClass = Classes()[data[0] % Classes().size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::shared_ptr<GameLogic::UserData> user = HeldAccount();
    // The account is bound before parsing because Import takes no argument, so an import has to
    // find its target tables for itself. The local pointer keeps the account alive for the checks
    // that follow.
    GameLogic::Binder::SetUserData(user);
    std::vector<std::string> before;
    // Taken before the parser runs, not just before the import, so that a table changed while the
    // text is being parsed is caught too.
    for (const Table& t : Tables()) before.push_back(t.snapshot(*user));

    std::unique_ptr<Api::ResponseParser> parser = replyClass.parser();
    // The return value and the stored reply must agree: accepted means that a reply is present,
    // refused means that there is none. Import is called only for an accepted text.
    if (parser->SetResponse(text)) {
        if (!parser->Response) std::abort();
        parser->Response->Import();
    } else if (parser->Response) {
        std::abort(); // a refused text leaves no reply behind
    }
    // This loop also runs after a refused text. Tables outside the class's write set must then be
    // unchanged as well, while those inside it get only the soundness check.
    for (size_t i = 0; i < Tables().size(); ++i) {
        const Table& t = Tables()[i];
        // The set lookup comes first, so tables that the class may write are not encoded a second
        // time. For DungeonDeathParser only UserItem may differ; a changed wallet would abort.
        if (!replyClass.writes.count(t.name) && t.snapshot(*user) != before[i]) std::abort();
        // Checked for every table, written or not, since a permitted change may still leave an
        // empty pointer or a repeated key.
        t.check(*user);
    }
    // Unbinds the account, so nothing that runs between inputs can reach this one through the
    // binder. The early return for an empty input comes before the binding, so it has nothing to
    // undo.
    GameLogic::Binder::SetUserData(nullptr);
    return 0;
}
