/*
 * Declares the debug wallet screen. Four input fields take the amounts as text, a parser that may
 * return nothing turns such text into a whole number, and two callbacks take the outcome of the
 * request, one with the shared reply and one with an error code. The widgets are handed in
 * together through one struct and kept as engine references, which the getters resolve at each
 * call.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/context/MulticastEvent.h"
#include "ui/menus/Menu.h"
#include "engine/ui/widgets/Button.h"
#include "engine/GameObject.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/graphics/Text.h"

namespace Api {
// Only a shared_ptr to it appears in this header, so the forward declaration is enough.
class Response;
}

namespace AppPlayerView {

// A developer screen: adds currency to the wallet through the server's debug request and shows
// the wallet's amounts. Nothing in the game opens it.
class AddWalletMenu final : public Menu {
public:
    static constexpr std::string_view TemplateName() { return "AddWalletMenu"; }
    // The indices fix the order of the arguments: gold, free, paid, coin. With 10, 5, 3 and 200,
    // the 5 lands on the free line and the 3 on the paid one.
    static constexpr const char* USER_INFO_FORMAT = "金の覇券:{0}\n 虹の覇券(無償):{1}\n虹の覇券(有償):{2}\nコイン:{3}";
    static void RegisterTemplate();

    void AddWallet();
    void OnCompleteAddWallet(const std::shared_ptr<Api::Response>& reply);
    void OnFaildAddWallet(int32_t errorCode);
    void SetUserInfoText();
    void OnChangeSlider(engine::Slider* slider, engine::Text* text);

    // The four input fields share one type, so a positional initializer with two of them swapped
    // still compiles. Keep the order gold, free, paid, coin.
    struct Parts {
        engine::Button* sendButton;
        engine::Button* closeButton;
        engine::GameObject* sendingScreen;
        engine::Text* userInfoText;
        engine::InputField* goldValueText;
        engine::InputField* freeValueText;
        engine::InputField* paidValueText;
        engine::InputField* coinValueText;
    };
    void SetParts(const Parts& parts);
    engine::Button* SendButton() const { return _sendButton.Get(); }
    engine::Button* CloseButtonOfScreen() const { return _closeButton.Get(); }
    engine::GameObject* SendingScreen() const { return _sendingScreen.Get(); }
    engine::Text* UserInfoText() const { return _userInfoText.Get(); }
    engine::InputField* GoldValueText() const { return _goldValueText.Get(); }
    engine::InputField* FreeValueText() const { return _freeValueText.Get(); }
    engine::InputField* PaidValueText() const { return _paidValueText.Get(); }
    engine::InputField* CoinValueText() const { return _coinValueText.Get(); }

    // A whole number, an empty text as 0; none for anything else.
    static std::optional<int64_t> ParseAmount(std::string_view text);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRefresh() override { SetUserInfoText(); }

private:
    engine::Ref<engine::Button> _sendButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::GameObject> _sendingScreen;
    engine::Ref<engine::Text> _userInfoText;
    engine::Ref<engine::InputField> _goldValueText;
    engine::Ref<engine::InputField> _freeValueText;
    engine::Ref<engine::InputField> _paidValueText;
    engine::Ref<engine::InputField> _coinValueText;
    // Id of a subscription to an event that passes two menus; 0 as long as none is stored.
    App::MulticastEvent<Menu*, Menu*>::Id m_menuChanged = 0;
};

} // namespace AppPlayerView
