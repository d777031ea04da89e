#pragma once
#include <boost/json/value.hpp>
#include <string>
#include <string_view>

#include "game_server/accounts/GameAccount.h"

namespace game_server {

// A reply's "Data" object written as text, the account's tables copied in as the texts they
// already have rather than copied as values and written again. Members go in the order given.
class ReplyText {
public:
    explicit ReplyText(GameAccount& account) : m_account(account) {}

    // `"key":{` ... `}`.
    ReplyText& Open(std::string_view key);
    ReplyText& Close();
    // The list table of that key, made an empty list when it is not one (as AccountJson::ListOf).
    ReplyText& List(const std::string& key);
    // The single-row table of that key, made an empty row when it is not one (as RowOf).
    ReplyText& Row(const std::string& key);
    // The table of that key as it is; nothing when the account has none.
    ReplyText& TableIfHeld(const std::string& key);
    ReplyText& Member(std::string_view key, const boost::json::value& value);

    // The whole object.
    std::string Take();

private:
    void Key(std::string_view key);

    GameAccount& m_account;
    std::string m_text = "{";
    bool m_first = true;
};

} // namespace game_server
