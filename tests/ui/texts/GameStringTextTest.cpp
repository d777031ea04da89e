/*
 * Checks that labels bound to a game-string key follow the master data as it is downloaded from a
 * local game server. A label first shows the built-in string; after a sync that brings a row for
 * its key it shows the row's value, provided it is enabled. The tests change the server's table,
 * sync through the real download system and read the labels. Two plain tests at the end cover key
 * names and the colour table.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "app/context/EventBus.h"
#include "app/storage/LocalFileSystem.h"
#include "game_server/endpoints/master/MasterEndpoints.h"
#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "server/ApiFixture.h"
#include "server/content/MasterDownloadSystem.h"
#include "ui/texts/ColorDefinition.h"
#include "ui/texts/GameStringText.h"

using namespace api_test;
using AppPlayerView::GameStringText;

namespace {

// The app's master data synchronised from the local game server, and game-string texts on it.
class GameStringTexts : public ApiFixture {
protected:
    // Declared before the file system, which is built on its path.
    TempDir folder;
    std::shared_ptr<App::LocalFileSystem> files = std::make_shared<App::LocalFileSystem>(folder.Path());
    std::shared_ptr<App::EventBus> appBus = std::make_shared<App::EventBus>();
    std::shared_ptr<GameLogic::Master> master;
    std::shared_ptr<game_server::MasterEndpoints> endpoints = game_server::MasterEndpoints::Register(server.Server());
    App::MasterDownloadSystem* sync = nullptr;
    int synced = 0, failed = 0;

    // The file system, event bus and master are registered before the download system is created,
    // and one frame is stepped to let it start.
    GameStringTexts() {
        App::Binder::SetLocalFileSystem(files);
        App::Binder::SetEventBus(appBus);
        master = std::make_shared<GameLogic::Master>(files.get());
        GameLogic::Binder::SetMaster(master);
        GameLogic::detail::SetRegisteredMaster(master.get());
        sync = engine::GameObject::Create("MasterDownloadSystem")->AddComponent<App::MasterDownloadSystem>();
        App::Binder::SetMasterDownloadSystem(sync);
        engine.Step(kFrame);
    }
    ~GameStringTexts() override {
        // The registration holds a bare pointer that does not own the master, so it is cleared
        // before the member is released.
        GameLogic::detail::SetRegisteredMaster(nullptr);
        GameLogic::Binder::SetMaster(nullptr);
    }

    engine::Text* MakeText(const std::string& key) {
        engine::GameObject* go = engine::GameObject::Create("Label");
        // The object stays inactive until its key is set, so the component is first enabled with
        // the key in place. "template text" remains visible if the key leads nowhere.
        go->SetActive(false);
        auto* text = go->AddComponent<engine::Text>();
        text->SetText("template text");
        go->AddComponent<GameStringText>()->gamestringKey = key;
        go->SetActive(true);
        return text;
    }
    bool Sync() {
        // Counting from the current total lets one test sync several times. A single failure makes
        // this and each later call return false.
        const int before = synced + failed;
        sync->Download([this] { ++synced; }, [this] { ++failed; });
        return StepUntil([&] { return synced + failed > before; }) && failed == 0;
    }
    // The server's game strings gain a row, under a new table version.
    void ServerAddsGameString(const std::string& key, const std::string& value) {
        // The table is kept as JSON text, so it is parsed, extended and written back. Ids start at
        // 100 plus the row count.
        server->WithAccount([&](game_server::GameAccount& account) {
            boost::json::array rows = boost::json::parse(account.MasterTables["GameStrings"]).as_array();
            rows.push_back(
                boost::json::object{{"Id", 100 + static_cast<int>(rows.size())}, {"Key", key}, {"Value", value}});
            account.MasterTables["GameStrings"] = boost::json::serialize(rows);
        });
        // The version is a fixed 2, so a second call in one test would not raise it further.
        endpoints->SetVersion("GameStrings", 2);
    }
};

} // namespace

TEST_F(GameStringTexts, ATextChangesAfterTheReplyThatBringsItsRow) {
    // The key is in lower case on purpose: names are matched without regard to case.
    engine::Text* diamonds = MakeText("diamonds_name");
    engine::Text* coins = MakeText("COIN_NAME");
    const std::string builtIn = GameLogic::GameString::GetDefaultString(GameLogic::GameString::Key::DIAMONDS_NAME);
    EXPECT_EQ(diamonds->text(), builtIn);

    ASSERT_TRUE(Sync());
    EXPECT_EQ(coins->text(), "コイン"); // the sample's row
    // The sample has no row for this key, so the built-in string stays after a successful sync.
    EXPECT_EQ(diamonds->text(), builtIn);

    ServerAddsGameString("DIAMONDS_NAME", "ジェム<br>宝石");
    ASSERT_TRUE(Sync());
    // The value's <br> reaches the label as a line break.
    EXPECT_EQ(diamonds->text(), "ジェム\n宝石");
    EXPECT_EQ(coins->text(), "コイン");
}

TEST_F(GameStringTexts, ADisabledTextWaitsAndABadKeyIsReportedOnceAndLeftAlone) {
    engine::Text* diamonds = MakeText("DIAMONDS_NAME");
    LogCapture log;
    engine::Log::SetEnabled(true);
    engine::Text* bad = MakeText("NO_SUCH_KEY");
    // Disabled before the new row arrives, so neither sync may change its text.
    diamonds->gameObject()->SetActive(false);
    ServerAddsGameString("DIAMONDS_NAME", "ジェム");
    ASSERT_TRUE(Sync());
    // The second sync gives the bad key another chance to be reported, which must not happen.
    ASSERT_TRUE(Sync());
    EXPECT_NE(diamonds->text(), "ジェム");
    EXPECT_EQ(bad->text(), "template text");
    size_t reports = 0;
    for (const auto& line : log.Lines()) reports += line.text.find("NO_SUCH_KEY") != std::string::npos;
    EXPECT_EQ(reports, 1u);
    // The other listeners of the request end still heard every reply.
    const auto ends = std::count(events->progress.begin(), events->progress.end(), "end(silent)") +
                      std::count(events->progress.begin(), events->progress.end(), "end");
    // Each request has one end, silent or not. Equal counts show that the bad key did not keep
    // later listeners from being called.
    EXPECT_EQ(static_cast<size_t>(ends), server->Requests().size());

    // Enabling alone brings the text up to date, with no further sync.
    diamonds->gameObject()->SetActive(true);
    EXPECT_EQ(diamonds->text(), "ジェム");
}

TEST(GameStringKeys, NamesAreReadIgnoringCase) {
    using Key = GameLogic::GameString::Key;
    EXPECT_EQ(GameStringText::ParseKey("COIN_NAME"), Key::COIN_NAME);
    EXPECT_EQ(GameStringText::ParseKey("to_dungeon_transition_label"), Key::TO_DUNGEON_TRANSITION_LABEL);
    EXPECT_EQ(GameStringText::ParseKey("Coin_Description"), Key::COIN_DESCRIPTION);
    // Only whole names count: "COIN" begins several keys but is none itself.
    EXPECT_FALSE(GameStringText::ParseKey("COIN"));
    EXPECT_FALSE(GameStringText::ParseKey(""));
}

TEST(ColourTable, CodesAndColoursKeepTheirOwnValues) {
    using AppPlayerView::ColorDefinition;
    EXPECT_EQ(ColorDefinition::orange, (engine::Color32{255, 141, 120, 255}));
    // The code is not derived from the colour of the same name: #ff8d00 is 255, 141, 0, while the
    // colour above has a blue of 120. Changing one must not change the other.
    EXPECT_EQ(ColorDefinition::Code::orange, "#ff8d00");
    EXPECT_EQ(ColorDefinition::skyBlue, (engine::Color32{39, 123, 122, 255}));
    EXPECT_EQ(ColorDefinition::Code::skyBlue, "#277bde");
    EXPECT_EQ(ColorDefinition::mask, (engine::Color32{120, 120, 120, 255}));
    // An index outside the table gives no colour instead of a default one.
    EXPECT_FALSE(ColorDefinition::ByIndex(5));
    EXPECT_EQ(ColorDefinition::ByIndex(2), ColorDefinition::red.ToColor());
}
