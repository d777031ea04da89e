#include <gtest/gtest.h>

#include <memory>

#include "app/config/ConfigApi.h"
#include "app/config/ServerSelection.h"
#include "app/context/Binder.h"

namespace {

// Nothing is selected until the start-up initialises the selection, which then picks the
// production entry whatever the account holds; the request addresses follow the selection.
TEST(ServerSelection, InitializeSelectsTheProductionEntry) {
    auto selection = std::make_shared<App::ServerSelection>(App::ServerEntry{"p", "http://127.0.0.1:7", "本番", ""});
    EXPECT_FALSE(selection->IsSelected());
    App::Binder::SetServerSelection(selection);
    EXPECT_EQ(App::ConfigApi::CreateUrl("User"), "http://127.0.0.1:7/v1/User");
    selection->Initialize(nullptr);
    EXPECT_TRUE(selection->IsSelected());
    EXPECT_EQ(selection->SelectedServer().Id, "p");
    App::Binder::ClearAll();

    App::ServerSelection product;
    product.Initialize(nullptr);
    EXPECT_EQ(product.SelectedServer().Url, App::ConfigApi::PRODUCT_SERVER_ENTRY().Url);
}

} // namespace
