/*
 * Shows a message and keeps its close action until the bus reports a finished hide. Opening finds
 * the format inside the parameter, copies the texts, the alignment, the close action and the frame
 * edges from it, and then hands over to the modal base. The listener that runs the action is
 * subscribed only between OnEnable and OnDisable.
 */
#include "ui/menus/dialogs/CommonMessageMenu.h"

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "ui/Binder.h"
#include "ui/ICommonButtonMessageMenu.h"

namespace AppPlayerView {

void ApplyMenuSize(engine::RectTransform* frame, const MenuSize& size) {
    if (!frame) return;
    // Only y changes here: a frame with the side offsets 40 and -40 keeps them under each preset.
    frame->SetOffsetMax({frame->offsetMax().x, size.GetTop()});
    frame->SetOffsetMin({frame->offsetMin().x, size.GetBottom()});
}

void CommonMessageMenu::SetParts(engine::Text* title, engine::Text* message, engine::RectTransform* frame) {
    m_titleText = title;
    m_msgText = message;
    m_menuRT = frame;
}

void CommonMessageMenu::OnEnable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    m_hideSubscription = bus->OnMenuHideCompleted().Subscribe([this](Menu* hidden) {
        // The button dialog derives from this class and passes the cast too; a null or a menu of
        // another kind does not.
        if (!dynamic_cast<CommonMessageMenu*>(hidden) || !m_closeAction) return;
        // Cleared before it runs, so that an action that reopens the dialog keeps its new one.
        std::function<void()> action = std::move(m_closeAction);
        m_closeAction = nullptr;
        action();
    });
}

void CommonMessageMenu::OnDisable() {
    if (IEventBus* bus = Binder::EventBus()) bus->OnMenuHideCompleted().Unsubscribe(m_hideSubscription);
    m_hideSubscription = 0;
}

const ICommonMessageMenu::MenuFormat* CommonMessageMenu::FormatOf(const std::any& parameter) {
    using ButtonFormat = ICommonButtonMessageMenu::CommonButtonMessageMenuFormat;
    // any_cast matches the stored type exactly and does not see base classes, so the button format
    // has to be asked for by its own type. The result points into the parameter, which must
    // outlive its use.
    if (const auto* f = std::any_cast<ButtonFormat>(&parameter)) return f;
    if (const auto* f = ParameterAs<MenuFormat>(parameter)) return f;
    if (!TransitionFailed()) FailTransition("opened without its format");
    return nullptr;
}

void CommonMessageMenu::Fill(const MenuFormat& format) {
    if (engine::Text* t = m_titleText.Get()) t->SetText(format.title);
    if (engine::Text* t = m_msgText.Get()) {
        t->SetText(format.message);
        t->SetAlignment(static_cast<engine::TextAnchor>(format.msgTextAnchor));
    }
    m_closeAction = format.closeAction;
    ApplyMenuSize(m_menuRT.Get(), format.menuSize);
}

engine::Routine CommonMessageMenu::OnPreShowRoutine(std::any parameter) {
    const MenuFormat* format = FormatOf(parameter);
    if (!format) co_return;
    Fill(*format);
    co_await ModalMenu::OnPreShowRoutine(std::move(parameter));
}

} // namespace AppPlayerView
