/*
 * Registers factories for three objects and shows a passed message on the error screen. Each
 * factory builds its object under the given parent and returns it. The error menu's factory also
 * creates the label and close button and hands them to the menu, so OnPreShowRoutine later has a
 * label to fill.
 */
#include "ui/standins/StandIns.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/graphics/Text.h"
#include "ui/menus/MenuClassRegistry.h"
#include "ui/menus/MenuTemplateKit.h"

namespace AppPlayerView {

engine::Routine TakeOverErrorMenu::OnPreShowRoutine(std::any parameter) {
    const std::string* message = ParameterAs<std::string>(parameter);
    // Ends before the label changes or the base class's step runs.
    if (TransitionFailed()) co_return;
    // Must come before the base call, which moves the parameter that message was read from. A null
    // message clears the label, so no earlier text remains.
    if (engine::Text* text = m_messageText.Get()) text->SetText(message ? *message : std::string());
    co_await Menu::OnPreShowRoutine(std::move(parameter));
}

void RegisterStandInTemplates() {
    engine::Templates::Register(TelopManager::TEMPLATE_PATH, [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("TelopManager", parent);
        go->AddComponent<TelopManager>();
        return go;
    });
    engine::Templates::Register(SceneTransitionSystem::TEMPLATE_PATH, [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("SceneTransitionSystem", parent);
        go->AddComponent<SceneTransitionSystem>();
        return go;
    });
    // The class and its template are registered separately, and the menu needs both.
    MenuClassRegistry::Register<TakeOverErrorMenu>();
    engine::Templates::Register(TakeOverErrorMenu::TEMPLATE_PATH, [](engine::Transform* parent) {
        engine::GameObject* root = MenuTemplateKit::ScreenRoot("TakeOverErrorMenu", parent);
        MenuTemplateKit::Fill(MenuTemplateKit::Stretched("Background", root), {0.1f, 0.1f, 0.15f, 0.95f});
        engine::RectTransform* content = MenuTemplateKit::Stretched("Content", root, {40, 300}, {-40, -300});
        MenuTemplateKit::Fill(content, {0.96f, 0.93f, 0.86f, 1});
        // Starts empty; OnPreShowRoutine writes the text at each showing.
        engine::Text* message = MenuTemplateKit::Label(
            MenuTemplateKit::Stretched("Message", content->gameObject(), {40, 160}, {-40, -60}), "", 28);
        engine::Button* close = MenuTemplateKit::LabelledButton("CloseButton", content->gameObject(), {0.5f, 0},
                                                                {0, 80}, {260, 90}, "閉じる", {0.35f, 0.38f, 0.45f, 1});
        auto* menu = root->AddComponent<TakeOverErrorMenu>();
        // Without this link the message would be dropped, since OnPreShowRoutine skips a null
        // label.
        menu->SetMessageText(message);
        menu->SetCloseButton(close);
        return MenuTemplateKit::Finish(root);
    });
}

} // namespace AppPlayerView
