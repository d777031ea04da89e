/*
 * Keeps each JSON table beside its text and serializes only when the text is wanted after mutable
 * access. Such access marks the text stale, Refresh rebuilds it and drops the saved mark if it
 * changed, Unsaved lists what is still to be stored, and MarkSaved is called with that list once
 * it is written.
 */
#include "game_server/accounts/AccountTables.h"

#include <boost/json/serialize.hpp>

namespace game_server {

// Write through the reference before the next Text or Unsaved call: a later write through it would
// not mark the text stale again.
boost::json::value& AccountTables::operator[](const std::string& key) {
    Entry& entry = m_entries[key];
    entry.fresh = false;
    return entry.value;
}

boost::json::value* AccountTables::Find(std::string_view key) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return nullptr;
    it->second.fresh = false;
    return &it->second.value;
}

const boost::json::value* AccountTables::Find(std::string_view key) const {
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second.value;
}

void AccountTables::ForEach(const std::function<void(const std::string&, const boost::json::value&)>& f) const {
    for (const auto& [key, entry] : m_entries) f(key, entry.value);
}

// Changes a const entry through its mutable fields, so Text and Unsaved write too and cannot run
// unguarded beside each other.
void AccountTables::Refresh(const Entry& entry) {
    if (entry.fresh) return;
    std::string text = boost::json::serialize(entry.value);
    if (text != entry.text) {
        entry.text = std::move(text);
        entry.saved = false;
    }
    entry.fresh = true;
}

const std::string* AccountTables::Text(std::string_view key) const {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return nullptr;
    Refresh(it->second);
    return &it->second.text;
}

void AccountTables::Restore(const std::string& key, boost::json::value value, std::string text) {
    Entry& entry = m_entries[key];
    entry.value = std::move(value);
    entry.text = std::move(text);
    // The saved text may be written otherwise than the value would be: written again at first
    // use, and saved again only if it reads differently.
    entry.fresh = false;
    entry.saved = true;
}

std::vector<std::pair<std::string, std::string>> AccountTables::Unsaved() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [key, entry] : m_entries) {
        Refresh(entry);
        if (!entry.saved) out.emplace_back(key, entry.text);
    }
    return out;
}

// Comparing the texts leaves a table unsaved if its text was rebuilt differently since Unsaved
// listed it.
void AccountTables::MarkSaved(const std::vector<std::pair<std::string, std::string>>& saved) {
    for (const auto& [key, text] : saved)
        if (auto it = m_entries.find(key); it != m_entries.end() && it->second.text == text) it->second.saved = true;
}

} // namespace game_server
