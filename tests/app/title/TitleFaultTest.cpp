#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/title/TitleWorld.h"

namespace {

using namespace title_test;
using App::Scene;
using AppPlayerView::ConfirmMenu;

struct Row {
    const char* path; // the step whose first request the server breaks
    bool runOpen;     // the chain ends by resuming a run
    Scene scene;
};

class TitleFaults : public TitleWorld, public ::testing::WithParamInterface<Row> {};

// A broken reply at any server step of the chain shows the retry dialog; "はい" sends the same
// request again and the chain goes on to its end.
TEST_P(TitleFaults, ARetriedStepLetsTheChainGoOn) {
    const Row& row = GetParam();
    AgreedBefore();
    if (row.runOpen) RunOpenOnServer();
    server->AddFault({.kind = game_server::FaultKind::Status500, .path = row.path});
    LoadTitle();

    ConfirmMenu* retry = nullptr;
    ASSERT_TRUE(PlayUntil([&] { return (retry = ShownModal<ConfirmMenu>()) != nullptr; }));
    EXPECT_EQ(server->CountRequests(row.path), 1u);
    EXPECT_TRUE(scenes->requests.empty());
    EXPECT_EQ(retry->OkayButtonText()->text(), "はい");
    EXPECT_EQ(retry->CancelButtonText()->text(), "いいえ");
    EXPECT_EQ(std::count(sound->effects.begin(), sound->effects.end(), SoundResource::SE::No_15_Error), 1);
    // The content update's indicator takes every touch while it is forced on: the player taps
    // again until the dialog answers.
    for (int i = 0; i < 600 && ShownModal<ConfirmMenu>(); ++i) {
        Click(retry->OkayButton());
        FramesUntil([] { return false; }, 0.005);
    }
    ASSERT_EQ(ShownModal<ConfirmMenu>(), nullptr);

    ASSERT_TRUE(PlayUntil([&] { return !scenes->requests.empty(); }));
    EXPECT_EQ(scenes->requests, (std::vector<Scene>{row.scene}));
    EXPECT_GE(server->CountRequests(row.path), 2u);
    EXPECT_EQ(ShownModal<ConfirmMenu>(), nullptr);
}

const Row kRows[] = {
    {"Masterdata/AppVersion", false, Scene::Home},
    {"Masterdata/VersionList", false, Scene::Home},
    {"Masterdata", false, Scene::Home},
    {"User", false, Scene::Home},
    {"Login", false, Scene::Home},
    {"Dungeon", true, Scene::Battle},
};

INSTANTIATE_TEST_SUITE_P(Steps, TitleFaults, ::testing::ValuesIn(kRows), [](const ::testing::TestParamInfo<Row>& info) {
    std::string name = info.param.path;
    for (char& ch : name)
        if (ch == '/') ch = '_';
    return name;
});

} // namespace
