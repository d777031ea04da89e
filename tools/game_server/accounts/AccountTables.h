#pragma once
#include <boost/json/value.hpp>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game_server {

// The user tables of an account by reply key, each beside its JSON text. The text is written
// once per change and serves both the replies and the account store: a table reached only
// through the const accessors keeps its text; one reached through a mutable accessor is written
// again when its text is next asked for, and counts as unsaved only when that text differs from
// the saved one.
class AccountTables {
public:
    // The table of that key, created null when absent; its text is written again when asked.
    boost::json::value& operator[](const std::string& key);
    // The table, or null. The mutable one is written again when its text is asked.
    boost::json::value* Find(std::string_view key);
    const boost::json::value* Find(std::string_view key) const;
    size_t count(std::string_view key) const { return m_entries.count(key); }
    size_t size() const { return m_entries.size(); }
    void clear() { m_entries.clear(); }

    // Every table in key order, without touching any.
    void ForEach(const std::function<void(const std::string&, const boost::json::value&)>& f) const;
    // The table's JSON text; none when there is no such table.
    const std::string* Text(std::string_view key) const;

    // A table as read back from the store: its text is the saved one.
    void Restore(const std::string& key, boost::json::value value, std::string text);
    // The tables whose text differs from the saved one, with that text.
    std::vector<std::pair<std::string, std::string>> Unsaved() const;
    // Those tables' texts are now the saved ones.
    void MarkSaved(const std::vector<std::pair<std::string, std::string>>& saved);

private:
    struct Entry {
        boost::json::value value;
        mutable std::string text;
        mutable bool fresh = false; // the text is the value's
        mutable bool saved = false; // the text is the store's
    };
    static void Refresh(const Entry& entry);

    std::map<std::string, Entry, std::less<>> m_entries;
};

} // namespace game_server
