/*
 * A debug screen that sends four typed amounts to the server as one wallet request and shows the
 * user's wallet. The template builds the widgets and hands them over through SetParts before the
 * screen wakes, and Start binds the buttons. Sending parses the fields, raises an overlay and
 * passes the API call to the command processor; the success or failure callback takes the overlay
 * down. Fields, request and wallet text share one order: gold ticket, free diamond, paid diamond,
 * coin.
 */
#include "ui/menus/debug/AddWalletMenu.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "gamedata/UserData.h"
#include "gamedata/user/items/UserWallet.h"
#include "gameplay/Binder.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/commands/account/CmdCallApi.h"
#include "server/Binder.h"
#include "server/api/connector/IAPIConnector.h"
#include "server/api/debug/DebugAddWallet.h"
#include "ui/Binder.h"
#include "ui/menus/MenuClassRegistry.h"
#include "ui/menus/MenuTemplateKit.h"

namespace AppPlayerView {

namespace {
// One row of the form at height y, with the name as both caption and object name. Measured about
// their centres, the caption spans x from -300 to -60 and the box from -30 to 270, which leaves a
// gap of 30 units.
engine::InputField* AmountField(const char* name, engine::GameObject* parent, float y) {
    engine::RectTransform* label =
        MenuTemplateKit::Placed(std::string(name) + "Label", parent, {0.5f, 0.5f}, {-180, y}, {240, 70});
    MenuTemplateKit::Label(label, name, 28, {1, 1, 1, 1});
    engine::RectTransform* box = MenuTemplateKit::Placed(name, parent, {0.5f, 0.5f}, {120, y}, {300, 70});
    MenuTemplateKit::Fill(box, {1, 1, 1, 1});
    engine::Text* text = MenuTemplateKit::Label(MenuTemplateKit::Stretched("Text", box->gameObject()), "", 28);
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    // The field shows what is typed through this child text, which starts empty and so counts as
    // an amount of 0.
    field->SetTextComponent(text);
    return field;
}
} // namespace

void AddWalletMenu::RegisterTemplate() {
    MenuClassRegistry::Register<AddWalletMenu>();
    // Nothing is built yet: the lambda makes the whole tree when the template is instantiated.
    engine::Templates::Register(MenuClassRegistry::PathOf<AddWalletMenu>(), [](engine::Transform* parent) {
        engine::GameObject* root = MenuTemplateKit::ScreenRoot("AddWalletMenu", parent);
        MenuTemplateKit::Fill(MenuTemplateKit::Stretched("Background", root), {0.1f, 0.12f, 0.2f, 0.95f});
        engine::RectTransform* info = MenuTemplateKit::Placed("UserInfo", root, {0.5f, 0.5f}, {0, 400}, {600, 260});
        Parts parts{};
        parts.userInfoText = MenuTemplateKit::Label(info, "", 28, {1, 1, 1, 1});
        parts.goldValueText = AmountField("GoldTicket", root, 150);
        parts.freeValueText = AmountField("FreeDiamond", root, 50);
        parts.paidValueText = AmountField("PaidDiamond", root, -50);
        parts.coinValueText = AmountField("Coin", root, -150);
        parts.sendButton = MenuTemplateKit::LabelledButton("SendButton", root, {0.5f, 0.5f}, {150, -320}, {260, 90},
                                                           "送信", {0.85f, 0.45f, 0.1f, 1});
        parts.closeButton = MenuTemplateKit::LabelledButton("CloseButton", root, {0.5f, 0.5f}, {-150, -320}, {260, 90},
                                                            "閉じる", {0.35f, 0.38f, 0.45f, 1});
        // Created after the form so that it draws over it; while visible, its full-size image also
        // takes the presses meant for the buttons below.
        engine::RectTransform* sending = MenuTemplateKit::Stretched("SendingScreen", root);
        MenuTemplateKit::Fill(sending, {0, 0, 0, 0.5f});
        MenuTemplateKit::Label(MenuTemplateKit::Stretched("Text", sending->gameObject()), "送信中", 40, {1, 1, 1, 1});
        sending->gameObject()->SetActive(false);
        parts.sendingScreen = sending->gameObject();
        // The parts must be set before Finish activates the root, since Start binds only the
        // buttons it finds.
        root->AddComponent<AddWalletMenu>()->SetParts(parts);
        return MenuTemplateKit::Finish(root);
    });
}

void AddWalletMenu::SetParts(const Parts& parts) {
    _sendButton = parts.sendButton;
    _closeButton = parts.closeButton;
    _sendingScreen = parts.sendingScreen;
    _userInfoText = parts.userInfoText;
    _goldValueText = parts.goldValueText;
    _freeValueText = parts.freeValueText;
    _paidValueText = parts.paidValueText;
    _coinValueText = parts.coinValueText;
}

void AddWalletMenu::Start() {
    if (engine::Button* send = _sendButton.Get()) send->onClick().AddListener([this] { AddWallet(); }, this);
    if (engine::Button* close = _closeButton.Get())
        close->onClick().AddListener(
            [] {
                if (IMenuSystem* menus = Binder::MenuSystem()) menus->ReturnToPreviousMenu();
            },
            this);
}

void AddWalletMenu::OnEnable() {
    // The listener captures this, so its id is kept for OnDisable to remove it. The event reports
    // changes to other screens too, hence the check on the target.
    if (IEventBus* bus = Binder::EventBus())
        m_menuChanged = bus->OnMenuChanged().Subscribe([this](Menu*, Menu* target) {
            if (target == this) Refresh();
        });
}

void AddWalletMenu::OnDisable() {
    if (IEventBus* bus = Binder::EventBus()) bus->OnMenuChanged().Unsubscribe(m_menuChanged);
    // Cleared even when the bus is already gone, so that no old id is carried into the next
    // enable.
    m_menuChanged = 0;
}

// Accepts a whole number or nothing at all: "" gives 0, "12" gives 12 and "-5" gives -5. A leading
// space or plus sign, or a value too large for 64 bits, gives nullopt.
std::optional<int64_t> AddWalletMenu::ParseAmount(std::string_view text) {
    if (text.empty()) return 0;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars is content with a leading number, so "12a" would pass as 12 without the check
    // that it stopped at the end.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void AddWalletMenu::AddWallet() {
    int64_t amounts[4] = {};
    engine::InputField* fields[4] = {_goldValueText.Get(), _freeValueText.Get(), _paidValueText.Get(),
                                     _coinValueText.Get()};
    // All four fields are parsed before anything is sent, so one bad amount stops the whole
    // request with the overlay still down. A missing field reads as empty text, which parses to 0,
    // so the error branch is reached only with a field that exists.
    for (int i = 0; i < 4; ++i) {
        const std::optional<int64_t> amount = ParseAmount(fields[i] ? fields[i]->text() : std::string());
        if (!amount) {
            engine::Log::Error("AddWalletMenu: not a whole number: " + fields[i]->text());
            return;
        }
        amounts[i] = *amount;
    }
    // A busy connector drops the request without calling back, so the overlay would stay.
    Api::IAPIConnector* connector = Api::Binder::ApiConnector();
    // A missing connector counts as busy. This decides only about the overlay; the command is
    // issued either way.
    const bool busy = !connector || connector->NowConnecting();
    if (!busy)
        if (engine::GameObject* sending = _sendingScreen.Get()) sending->SetActive(true);
    auto api = std::make_shared<Api::DebugAddWallet>(amounts[0], amounts[1], amounts[2], amounts[3]);
    // The callbacks hold a handle instead of this: a reply that arrives after the screen was
    // destroyed finds null and does nothing.
    engine::Ref<AddWalletMenu> self(this);
    api->SetSucceededAction([self](const std::shared_ptr<Api::Response>& reply) {
        if (AddWalletMenu* menu = self.Get()) menu->OnCompleteAddWallet(reply);
    });
    api->SetFailedAction([self](int32_t code) {
        if (AddWalletMenu* menu = self.Get()) menu->OnFaildAddWallet(code);
    });
    if (GameLogic::ICommandProcessor* commands = GameLogic::Binder::CommandProcessor())
        commands->execute(std::make_shared<GameLogic::CmdCallApi>(api), 0);
}

void AddWalletMenu::OnCompleteAddWallet(const std::shared_ptr<Api::Response>& /*reply*/) {
    if (engine::GameObject* sending = _sendingScreen.Get()) sending->SetActive(false);
    // The reply itself is not read; the text is filled again from the user data.
    SetUserInfoText();
}

// The typed amounts and the wallet text stay as they were, so the same request can be sent again.
void AddWalletMenu::OnFaildAddWallet(int32_t /*errorCode*/) {
    if (engine::GameObject* sending = _sendingScreen.Get()) sending->SetActive(false);
}

void AddWalletMenu::SetUserInfoText() {
    engine::Text* text = _userInfoText.Get();
    if (!text) return;
    const GameLogic::UserData* user = GameLogic::Binder::UserData();
    const GameLogic::UserWallet* wallets = user ? user->UserWallets : nullptr;
    // These zeros are what the text shows when there is no user data or the wallet list is empty;
    // otherwise the first wallet in the list is used.
    double gold = 0, free = 0, paid = 0, coin = 0;
    if (wallets && !wallets->GetList().empty()) {
        const auto& w = *wallets->GetList().front();
        gold = w.GoldTicket;
        free = w.FreeDiamond;
        paid = w.PaidDiamond;
        coin = w.Coin;
    }
    text->SetText(fmt::format(USER_INFO_FORMAT, gold, free, paid, coin));
}

void AddWalletMenu::OnChangeSlider(engine::Slider* slider, engine::Text* text) {
    // Rounds down before the cast, which alone would cut towards zero: 3.9 shows as 3, and -0.5 as
    // -1 instead of 0.
    if (slider && text) text->SetText(std::to_string(static_cast<int64_t>(std::floor(slider->value()))));
}

} // namespace AppPlayerView
