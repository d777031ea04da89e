#pragma once
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/UserData.h"
#include "platform/PreferenceStore.h"
#include "support/TempDir.h"

namespace user_test {

// A small master and a user-data registry, both registered as the logic layer's, over a fresh
// preference store; master rows are added per test with AddMaster.
class UserTables : public ::testing::Test {
protected:
    UserTables() {
        platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(m_folder.Path() / "prefs"));
        m_user = std::make_unique<GameLogic::UserData>();
        GameLogic::detail::SetRegisteredMaster(&m_master);
        GameLogic::detail::SetRegisteredUserData(m_user.get());
    }
    ~UserTables() override {
        GameLogic::detail::SetRegisteredUserData(nullptr);
        GameLogic::detail::SetRegisteredMaster(nullptr);
        m_user.reset();
        platform::PreferenceStore::SetDefault(nullptr);
    }

    // Merges the JSON rows (an array text) into the master table T.
    template <class T> void AddMaster(std::string_view rows) {
        auto* table = m_master.GetTable<T>();
        ASSERT_TRUE(table);
        auto current = table->GetList();
        auto incoming = T::DecodeRows(boost::json::parse(rows), "test");
        ASSERT_TRUE(incoming);
        current.insert(current.end(), incoming->begin(), incoming->end());
        table->Import(std::move(current));
    }

    // Imports a JSON text into the user table T.
    template <class T> bool Import(std::string_view json) {
        return m_user->GetTable<T>()->ImportJson(boost::json::parse(json));
    }

    GameLogic::UserData& User() { return *m_user; }

    TempDir m_folder;
    GameLogic::Master m_master{nullptr};
    std::unique_ptr<GameLogic::UserData> m_user;
};

} // namespace user_test
