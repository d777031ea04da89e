/*
 * Resolves a text key to display text, preferring the table of the registered master and falling
 * back to built-in texts. The enumerator is first turned into its name, because table rows are
 * keyed by string. Both sources end in the same formatting step, so a text behaves alike wherever
 * it comes from.
 */
#include "gamedata/master/GameString.h"

#include <map>

#include "gamedata/AbstractMasterImpl.h"
#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "foundation/formatting/StringExtensions.h"

namespace GameLogic {

namespace {

// Each Key member needs an entry here to have a fallback, and a case in KeyName to be found in the
// table.
const std::map<GameString::Key, std::string_view>& Defaults() {
    using K = GameString::Key;
    // Built once, on the first call. The views point at string literals, so they stay valid for
    // the whole run.
    static const std::map<K, std::string_view> defaults = {
        {K::COIN_DESCRIPTION, "ゲーム内の様々な場面で入手できる装備の強化用アイテムです。"},
        {K::DIAMONDS_DESCRIPTION, "課金購入で入手できるゲーム内通貨です。"},
        {K::GOLD_TICKET_DESCRIPTION, "ゲーム内の様々な場面で入手できる交換用アイテムです。"},
        {K::COIN_NAME, "コイン"},
        {K::DIAMONDS_NAME, "虹の覇券"},
        {K::GOLD_TICKET_NAME, "金の覇券"},
        {K::UNAVAILABLE_EQUIP_DESCRIPTION_BY_MYSET,
         "セット不可能な武器、防具がマイセットから外されました。<br>対象マイセット：{0}"},
        {K::UNAVAILABLE_EQUIP_DESCRIPTION_BY_BATTLE_EQUIPMENT, "装備不可能な武器、防具が装備から外されました。"},
        {K::UNAVAILABLE_EQUIP_DESCRIPTION_BY_DUNGEON_SELECT_MYSET,
         "セット不可能な武器、防具がマイセットから外されました。<br>マイセット編成よりご確認ください。<br>"
         "対象マイセット：{0}"},
        {K::TO_DUNGEON_TRANSITION_LABEL, "今日も1日がんばる…ぞ!!"},
    };
    return defaults;
}

// Formatting comes first, so a line break code inside an argument is converted too. "{0}" takes
// the first argument.
std::string FormatText(std::string_view text, const std::vector<FormatArg>& args) {
    return StringExtensions::ConvertLineFeedCode(StringExtensions::Formats(text, args));
}

} // namespace

std::string GameStringDefs::Data::GetString(const std::vector<FormatArg>& args) const {
    return FormatText(Value, args);
}

std::string_view GameString::KeyName(Key key) {
    switch (key) {
    case Key::COIN_DESCRIPTION: return "COIN_DESCRIPTION";
    case Key::DIAMONDS_DESCRIPTION: return "DIAMONDS_DESCRIPTION";
    case Key::GOLD_TICKET_DESCRIPTION: return "GOLD_TICKET_DESCRIPTION";
    case Key::COIN_NAME: return "COIN_NAME";
    case Key::DIAMONDS_NAME: return "DIAMONDS_NAME";
    case Key::GOLD_TICKET_NAME: return "GOLD_TICKET_NAME";
    case Key::UNAVAILABLE_EQUIP_DESCRIPTION_BY_MYSET: return "UNAVAILABLE_EQUIP_DESCRIPTION_BY_MYSET";
    case Key::UNAVAILABLE_EQUIP_DESCRIPTION_BY_BATTLE_EQUIPMENT:
        return "UNAVAILABLE_EQUIP_DESCRIPTION_BY_BATTLE_EQUIPMENT";
    case Key::UNAVAILABLE_EQUIP_DESCRIPTION_BY_DUNGEON_SELECT_MYSET:
        return "UNAVAILABLE_EQUIP_DESCRIPTION_BY_DUNGEON_SELECT_MYSET";
    case Key::TO_DUNGEON_TRANSITION_LABEL: return "TO_DUNGEON_TRANSITION_LABEL";
    }
    // Reached only by a value outside the enumeration, such as a cast number; callers test for the
    // empty name.
    return {};
}

std::string GameString::GetString(Key key, const std::vector<FormatArg>& args) {
    Master* master = detail::RegisteredMaster();
    // Without a registered master the table stays null and the built-in text is used.
    const GameString* table = master ? master->GetTable<GameString>() : nullptr;
    const std::string_view name = KeyName(key);
    if (table && !name.empty()) {
        // A row that is found wins even when its Value is empty; only a missing row leads to the
        // default.
        if (auto row = table->GetData(std::string(name), true)) {
            return row->GetString(args);
        }
    }
    return GetDefaultString(key, args);
}

std::string GameString::GetDefaultString(Key key, const std::vector<FormatArg>& args) {
    const auto& defaults = Defaults();
    auto it = defaults.find(key);
    if (it == defaults.end()) {
        const std::string_view name = KeyName(key);
        // Logs the name, or the number when there is no name: key 99 is logged as "99".
        engine::Log::Error("GameString デフォルト文字列に存在しないキーです, key: " +
                           (name.empty() ? std::to_string(static_cast<int32_t>(key)) : std::string(name)));
        return {};
    }
    return FormatText(it->second, args);
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::GameString, GameLogic::GameStringDefs::Data, std::string);
