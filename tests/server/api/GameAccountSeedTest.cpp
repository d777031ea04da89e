#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game_server/accounts/GameAccount.h"
#include "support/TempDir.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Master tables are kept compact, and a file edited between two seedings (the same path, as a
// second server of the same process meets it) is taken as it is now, valid or not.
TEST(GameAccountSeed, MasterTablesFollowTheFilesAsTheyAreAtEachSeeding) {
    TempDir dir;
    Write(dir / "Enemy.json", "{ \"Rows\" : [ {\"Name\": \"a b\"} ] }\n");
    Write(dir / "Broken.json", "{\"Rows\": [");

    game_server::GameAccount first;
    first.Seed(dir.Path());
    EXPECT_EQ(first.MasterTables["Enemy"], R"({"Rows":[{"Name":"a b"}]})");
    EXPECT_FALSE(first.MasterTables.count("Broken"));

    struct Step {
        const char* name;
        std::string enemy, broken;
        std::string wantEnemy; // empty: the table is skipped
        bool wantBroken;
    } const steps[] = {
        {"unchanged", "{ \"Rows\" : [ {\"Name\": \"a b\"} ] }\n", "{\"Rows\": [", R"({"Rows":[{"Name":"a b"}]})",
         false},
        {"edited", "{\"Rows\": [ 1, 2 ]}", "{\"Rows\": []}", R"({"Rows":[1,2]})", true},
        {"broken after being valid", "[1,", "{\"Rows\": []}", "", true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Write(dir / "Enemy.json", step.enemy);
        Write(dir / "Broken.json", step.broken);
        game_server::GameAccount account;
        account.Seed(dir.Path());
        if (step.wantEnemy.empty())
            EXPECT_FALSE(account.MasterTables.count("Enemy"));
        else
            EXPECT_EQ(account.MasterTables["Enemy"], step.wantEnemy);
        EXPECT_EQ(account.MasterTables.count("Broken") == 1, step.wantBroken);
    }
}

} // namespace
