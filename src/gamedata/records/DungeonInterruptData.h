#pragma once
#include <boost/describe/class.hpp>
#include <boost/json/fwd.hpp>
#include <cstdint>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/records/ActionHistoryData.h"
#include "gamedata/records/DungeonHistoryData.h"
#include "gamedata/records/EquipmentActionData.h"

namespace GameLogic {

class UserData;
class UserArmor;
class UserChallengeDungeon;
class UserDungeon;
class UserDungeonEquipment;
class UserEquipmentDropCount;
class UserItem;
class UserUnit;
class UserWallet;
class UserWeapon;

// The unfinished-run snapshot: nine user tables, the pending equipment rewards and the two
// buffers of the action history. Its JSON form is the local save file's format.
class DungeonInterruptData {
public:
    class TableTexts;

    // The nine user tables: for writing they refer to the live tables; read back, they hold
    // each table's saved rows until they are imported into the live tables.
    class DungeonUserData {
    public:
        // Refers to the live tables, so that writing the snapshot writes their current rows.
        void CopyTo(const UserData& user);
        // Imports each saved table into the live table of its kind, in field order: the live
        // table ends with the saved rows. A saved row that cannot be read keeps the live row of
        // its key; a table missing from the file leaves the live one as it is.
        void CopyFrom(UserData& user) const;

        // The object of the nine tables, each {"m_list":[rows]}.
        std::string ToJson() const;
        // The same text; a table whose rows are what they were at the last write is taken from
        // the kept text instead of being written again.
        std::string ToJson(TableTexts& kept) const;
        // Keeps each table's saved rows; false when the value is not an object.
        bool Read(const boost::json::value& value);

        static constexpr const char* TABLE_NAMES[] = {"UserArmors",
                                                      "UserChallengeDungeons",
                                                      "UserDungeons",
                                                      "UserDungeonEquipments",
                                                      "UserEquipmentDropCounts",
                                                      "UserItems",
                                                      "UserUnits",
                                                      "UserWallets",
                                                      "UserWeapons"};
        static constexpr size_t TABLE_COUNT = 9;

    private:
        // The object of the nine tables, each table's rows written by append(out, index, table).
        template <class APPEND> std::string Write(APPEND&& append) const;

        const UserArmor* m_userArmors = nullptr;
        const UserChallengeDungeon* m_userChallengeDungeons = nullptr;
        const UserDungeon* m_userDungeons = nullptr;
        const UserDungeonEquipment* m_userDungeonEquipments = nullptr;
        const UserEquipmentDropCount* m_userEquipmentDropCounts = nullptr;
        const UserItem* m_userItems = nullptr;
        const UserUnit* m_userUnits = nullptr;
        const UserWallet* m_userWallets = nullptr;
        const UserWeapon* m_userWeapons = nullptr;
        // The saved rows (a JSON array) of each table, in TABLE_NAMES order; null when absent.
        std::vector<std::shared_ptr<const boost::json::value>> m_saved =
            std::vector<std::shared_ptr<const boost::json::value>>(TABLE_COUNT);
    };

    // A buffer of the action history as the snapshot keeps it: its dungeon and action records
    // and its event counter (its mission record and counters are not kept).
    struct SystemData {
        GameLogic::DungeonHistoryData DungeonHistoryData;
        GameLogic::ActionHistoryData ActionHistoryData;
        int32_t ActionCount = 0;

        BOOST_DESCRIBE_CLASS(SystemData, (), (DungeonHistoryData, ActionHistoryData, ActionCount), (), ())
    };

    // A pending equipment reward: the event and its piece.
    struct PendingReward {
        const EquipmentActionData* event = nullptr;
        std::shared_ptr<IUserEquipment> piece;
    };

    DungeonUserData UserData;
    // The pending rewards; ActionCount is the position in the reward queue (0 the oldest).
    std::vector<WeaponActionData> UserWeaponDataList;
    std::vector<ArmorActionData> UserArmorDataList;
    // NowSystemData first, then NextSystemData.
    std::vector<SystemData> ActionHistorySystemDataList;

    std::string ToJson() const;
    // The same text, the user tables through the kept texts.
    std::string ToJson(TableTexts& kept) const;
    // The snapshot read from its JSON text; nothing (with a log line) when the text is not a
    // JSON object. Fields that do not fit are left at their defaults on their own, and rewards
    // without a readable piece are left out, each with a log line.
    static std::optional<DungeonInterruptData> FromJson(std::string_view text);
    // A text written by ToJson with its history replaced by the list and all else untouched
    // (the tables' texts are not written again); nothing when the text is not of that form.
    static std::optional<std::string> WithActionHistory(std::string_view text, const std::vector<SystemData>& list);

    // The pending rewards of both lists in queue order (by ActionCount, the oldest first; a
    // weapon before an armour piece of the same count). The events point into this snapshot.
    std::vector<PendingReward> GetRewardsInQueueOrder() const;

private:
    // Everything after the user tables, up to the closing brace.
    void AppendRest(std::string& out) const;
};

// Each user table's rows' texts at the last write beside the bytes of the fields they were
// written from: a save writes again only the rows that changed since (the run saves at each
// floor, and most rows, the equipment among them, stay as they were).
class DungeonInterruptData::TableTexts {
public:
    // Appends the text of table `index` (in TABLE_NAMES order) for these rows.
    template <class LIST> void Append(std::string& out, size_t index, const LIST& rows);

private:
    struct Row {
        std::string fields;
        std::string text;
        bool valid = false;
    };
    std::array<std::vector<Row>, DungeonUserData::TABLE_COUNT> m_kept;
};

} // namespace GameLogic
