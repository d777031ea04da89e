/*
 * Builds one JSON object by appending to a single string, with m_first telling whether the next
 * key needs a comma before it. Tables are pasted in as finished text, so the callers' order of
 * calls is the order of the members.
 */
#include "game_server/accounts/ReplyText.h"

#include <boost/json/serialize.hpp>
#include <boost/json/string_view.hpp>
#include <utility>

#include "game_server/accounts/AccountJson.h"

namespace game_server {

void ReplyText::Key(std::string_view key) {
    if (!m_first) m_text += ',';
    m_first = false;
    m_text += boost::json::serialize(boost::json::string_view(key.data(), key.size()));
    m_text += ':';
}

ReplyText& ReplyText::Open(std::string_view key) {
    Key(key);
    m_text += '{';
    m_first = true;
    return *this;
}

ReplyText& ReplyText::Close() {
    m_text += '}';
    // The object just closed is itself a member of the outer one, so the next key needs a comma:
    // Open("a"), Close(), Member("b", 1) gives {"a":{},"b":1.
    m_first = false;
    return *this;
}

ReplyText& ReplyText::List(const std::string& key) {
    // Looks through const access first; ListOf, which may change the table, is called only when
    // the key is missing or holds something other than an array.
    const auto* held = std::as_const(m_account.Tables).Find(key);
    if (!held || !held->is_array()) AccountJson::ListOf(m_account, key);
    return TableIfHeld(key);
}

ReplyText& ReplyText::Row(const std::string& key) {
    const auto* held = std::as_const(m_account.Tables).Find(key);
    if (!held || !held->is_object()) AccountJson::RowOf(m_account, key);
    return TableIfHeld(key);
}

ReplyText& ReplyText::TableIfHeld(const std::string& key) {
    if (const std::string* text = m_account.Tables.Text(key)) {
        Key(key);
        m_text += *text;
    }
    return *this;
}

ReplyText& ReplyText::Member(std::string_view key, const boost::json::value& value) {
    Key(key);
    m_text += boost::json::serialize(value);
    return *this;
}

// Adds only the outermost brace, so each Open must have had its Close by now. The text is moved
// out: a builder serves for one Take.
std::string ReplyText::Take() {
    m_text += '}';
    return std::move(m_text);
}

} // namespace game_server
