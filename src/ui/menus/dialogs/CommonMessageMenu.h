#pragma once
#include <functional>
#include <string_view>

#include "app/context/MulticastEvent.h"
#include "ui/ICommonMessageMenu.h"
#include "ui/menus/ModalMenu.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"

namespace AppPlayerView {

// The message dialog: a title, a message and a close button. Its close action runs once the
// hide of any message dialog has finished, whichever layer closed it.
class CommonMessageMenu : public ModalMenu, public ICommonMessageMenu {
public:
    static constexpr std::string_view TemplateName() { return "CommonMessageMenu"; }

    void Close() { CloseMenu(); }
    void ResetAction() { m_closeAction = nullptr; }

    engine::Text* TitleText() const { return m_titleText.Get(); }
    engine::Text* MessageText() const { return m_msgText.Get(); }
    engine::RectTransform* Frame() const { return m_menuRT.Get(); }
    bool HasPendingCloseAction() const { return static_cast<bool>(m_closeAction); }

    // Template wiring.
    void SetParts(engine::Text* title, engine::Text* message, engine::RectTransform* frame);

protected:
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine OnPreShowRoutine(std::any parameter) override;
    // Fills the texts, the frame and the close action from the format.
    void Fill(const MenuFormat& format);
    // The format of either message dialog (a button dialog's format is one too).
    const MenuFormat* FormatOf(const std::any& parameter);

    engine::Ref<engine::Text> m_titleText;
    engine::Ref<engine::Text> m_msgText;
    engine::Ref<engine::RectTransform> m_menuRT;
    std::function<void()> m_closeAction;

private:
    App::MulticastEvent<Menu*>::Id m_hideSubscription = 0;
};

// Applies a frame preset: the upper edge `top` from its upper anchor, the lower edge `bottom`
// from its lower anchor; the horizontal offsets stay.
void ApplyMenuSize(engine::RectTransform* frame, const MenuSize& size);

} // namespace AppPlayerView
