#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/UserData.h"
#include "gamedata/user/UserBadge.h"
#include "gameplay/Binder.h"
#include "platform/PreferenceStore.h"
#include "platform/UrlOpener.h"
#include "server/api/reply/WebViewResponse.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/Binder.h"
#include "ui/EventBus.h"

namespace {

class WebPageMessages : public ::testing::Test {
protected:
    WebPageMessages() {
        platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(m_dir / "prefs"));
        m_user = std::make_shared<GameLogic::UserData>();
        GameLogic::Binder::SetUserData(m_user);
        auto row = std::make_shared<GameLogic::UserBadge::Data>();
        row->IsShowMissionBadge = true;
        m_user->UserBadge->Import({row});
        // The same object as the row in the table, so a test can set the starting flag through it
        // and see changes made by the code under test.
        badge = row;
        AppPlayerView::Binder::SetEventBus(m_bus);
        m_bus->OnUpdateBadge().Subscribe(
            [this](const GameLogic::UserBadge::Data& b) { raised.push_back(b.IsShowNoticeBadge); });
        auto opener = std::make_unique<platform::RecordingUrlOpener>();
        // Taken before ownership moves to the global opener; it stays valid until the destructor
        // resets that default.
        browser = opener.get();
        platform::UrlOpener::SetDefault(std::move(opener));
    }
    // Undoes the global bindings in the reverse order of the constructor, while the members they
    // refer to still exist.
    ~WebPageMessages() override {
        platform::UrlOpener::SetDefault(nullptr);
        AppPlayerView::Binder::ClearAll();
        GameLogic::Binder::SetUserData(nullptr);
        platform::PreferenceStore::SetDefault(nullptr);
    }

    TempDir m_dir;
    std::shared_ptr<GameLogic::UserData> m_user;
    std::shared_ptr<AppPlayerView::EventBus> m_bus = std::make_shared<AppPlayerView::EventBus>();
    std::shared_ptr<GameLogic::UserBadge::Data> badge;
    std::vector<bool> raised; // the notice flag of each badge update
    platform::RecordingUrlOpener* browser = nullptr;
};

TEST_F(WebPageMessages, EachActionDoesWhatItSaysAndNothingElse) {
    // An empty raised list means no badge event at all, which differs from an event carrying
    // false.
    struct Case {
        const char* name;
        const char* message;
        bool noticeBefore;
        bool noticeAfter;
        std::vector<bool> raised;
        std::vector<std::string> opened;
    };
    // A count above zero sets the flag, and zero or less clears it. Text that isn't a number, or
    // doesn't fit, as with 99999999999, must leave the flag alone; those cases start from true, so
    // a count wrongly read as 0 would show. The count must be a JSON string: a bare 3 is ignored,
    // and starting from false reveals it if it were accepted.
    const std::vector<Case> cases = {
        {"unread notices", R"({"action":"noticeBadge","data":"3"})", false, true, {true}, {}},
        {"none unread", R"({"action":"noticeBadge","data":"0"})", true, false, {false}, {}},
        {"negative count", R"({"action":"noticeBadge","data":"-2"})", true, false, {false}, {}},
        {"count not a number", R"({"action":"noticeBadge","data":"three"})", true, true, {}, {}},
        {"count out of range", R"({"action":"noticeBadge","data":"99999999999"})", true, true, {}, {}},
        {"count as a JSON number", R"({"action":"noticeBadge","data":3})", false, false, {}, {}},
        {"notice", R"({"action":"notice","data":"12"})", true, true, {}, {}},
        {"unknown action", R"({"action":"close","data":"1"})", false, false, {}, {}},
        {"no action", R"({"data":"1"})", false, false, {}, {}},
        {"not JSON", "noticeBadge=1", true, true, {}, {}},
        {"link",
         R"({"action":"link","data":"https://example.com/news?id=1"})",
         false,
         false,
         {},
         {"https://example.com/news?id=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the flag and both recordings are reset first or results
        // would leak into the next case.
        badge->IsShowNoticeBadge = c.noticeBefore;
        raised.clear();
        browser->opened.clear();
        LogCapture quiet;
        Api::WebViewResponse::ParseAndRun(c.message);
        EXPECT_EQ(badge->IsShowNoticeBadge, c.noticeAfter);
        EXPECT_TRUE(badge->IsShowMissionBadge) << "the mission badge is never touched";
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(browser->opened, c.opened);
        EXPECT_EQ(m_user->UserBadge->GetData(0), badge) << "the stored row itself changes";
    }
}

TEST_F(WebPageMessages, WithoutABadgeRowNothingIsRaised) {
    // Empties the table while the fixture still holds the old row. With no stored row to change,
    // the message must end in a log line and no event.
    m_user->UserBadge->Import(GameLogic::UserBadge::RowList{});
    LogCapture log;
    Api::WebViewResponse::ParseAndRun(R"({"action":"noticeBadge","data":"1"})");
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(log.Contains("no badge row"));
}

} // namespace
