#pragma once
#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/MenuSize.h"
#include "ui/menus/Menu.h"

// Stand-ins for the two title screens of the home and title menus, until those are built: they
// keep the title chain whole (README.md lists them).
namespace AppPlayerView {

// The space left around a server page in its frame.
struct WebPageMargins {
    float top = 0, bottom = 0, left = 0, right = 0;
    bool operator==(const WebPageMargins&) const = default;
};

// The terms of service: the page's title and address, and the agree and refuse buttons, each
// of which closes the screen and then runs its action.
class TitleAgreementMenu final : public Menu {
public:
    static constexpr std::string_view TemplateName() { return "TitleAgreementMenu"; }
    static constexpr const char* AGREE_TEXT = "同意する";
    static constexpr const char* REFUSE_TEXT = "同意しない";

    using Margins = WebPageMargins;
    // A server page shown in the screen's frame.
    struct MenuFormat {
        MenuSize menuSize = MenuSize::L;
        std::string title;
        std::string page; // the server page, "Webview/..."
        std::string suffix;
        std::string query;
        Margins margins;
    };
    static MenuFormat MakeMenuFormat(MenuSize iMenuSize, std::string iTitle, std::string iPage,
                                     std::string iSuffix = {}, std::string iQuery = {}, Margins iMargins = {});

    void Init(std::function<void()> agreeAction, std::function<void()> refuseAction);

    const MenuFormat& Format() const { return m_format; }
    engine::Text* TitleText() const { return m_titleText.Get(); }
    engine::Text* PageText() const { return m_pageText.Get(); }
    engine::Button* AgreeButton() const { return m_agreeButton.Get(); }
    engine::Button* RefuseButton() const { return m_refuseButton.Get(); }
    engine::RectTransform* Frame() const { return m_frame.Get(); }

    // Template wiring.
    void Wire(engine::RectTransform* frame, engine::Text* title, engine::Text* page, engine::Button* agree,
              engine::Button* refuse);

protected:
    void OnAwake() override;
    engine::Routine OnPreShowRoutine(std::any parameter) override;

private:
    void Answer(bool agreed);

    MenuFormat m_format;
    std::function<void()> m_agreeAction;
    std::function<void()> m_refuseAction;
    engine::Ref<engine::RectTransform> m_frame;
    engine::Ref<engine::Text> m_titleText;
    engine::Ref<engine::Text> m_pageText;
    engine::Ref<engine::Button> m_agreeButton;
    engine::Ref<engine::Button> m_refuseButton;
};

// The title options: for now only a way back.
class TitleOptionMenu final : public Menu {
public:
    static constexpr std::string_view TemplateName() { return "TitleOptionMenu"; }
};

// Registers both screens with the menu stack and their templates; a second call does nothing.
void RegisterTitleMenuTemplates();

} // namespace AppPlayerView
