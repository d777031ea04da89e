#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/context/ISceneSystem.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/IDungeonTransitionController.h"
#include "ui/ITelopManager.h"
#include "ui/menus/Menu.h"
#include "engine/ui/graphics/Text.h"

// Small stand-ins for services whose own work is built later, each under the class name that
// replaces it (README.md lists them). They keep the start-up order and the locator complete.
namespace AppPlayerView {

class NotificationSystem final : public engine::Component {};

class WebViewSystem final : public engine::Component {};

class TutorialSystem final : public engine::Component {
public:
    // No tutorial runs yet.
    bool IsPlaying() const { return false; }
    // A cleared floor of a dungeon; no tutorial waits for one yet.
    void QuestAreaClear(int /*dungeonId*/, int /*floor*/) {}
};

// Keeps the latest ticker block of the replies.
class TelopManager final : public engine::Component, public ITelopManager {
public:
    static constexpr const char* TEMPLATE_PATH = "Templates/AppPlayerView/TelopManager";
    void SetTelopData(std::shared_ptr<const Api::TelopData> telop) override { m_telop = std::move(telop); }
    const std::shared_ptr<const Api::TelopData>& TelopData() const { return m_telop; }

private:
    std::shared_ptr<const Api::TelopData> m_telop;
};

// Holds the dungeon entry and exit transition; without one, a transition finishes at once.
class SceneTransitionSystem final : public engine::Component, public IDungeonTransitionController {
public:
    static constexpr const char* TEMPLATE_PATH = "Templates/AppPlayerView/SceneTransitionSystem";
    IDungeonTransitionController* DungeonTransitionController() { return this; }
    void StartTransition(bool /*isEnterDungeon*/) override {}
    void FinishTransition() override {}
    bool IsFinishTransitionComplete() const override { return true; }
};

// The account-transfer error screen: shows the server's message; closing it returns.
class TakeOverErrorMenu final : public Menu {
public:
    static constexpr std::string_view TemplateName() { return "TakeOverErrorMenu"; }
    static constexpr const char* TEMPLATE_PATH = "Templates/Menu/TakeOverErrorMenu";
    engine::Text* MessageText() const { return m_messageText.Get(); }
    void SetMessageText(engine::Text* text) { m_messageText = text; }

protected:
    engine::Routine OnPreShowRoutine(std::any parameter) override;

private:
    engine::Ref<engine::Text> m_messageText;
};

// The stand-ins' templates and menu classes.
void RegisterStandInTemplates();

} // namespace AppPlayerView

namespace App {

// A scene switcher for tests of the layers below the scenes: records each request, loads nothing.
class RecordingSceneSystem final : public ISceneSystem {
public:
    void LoadScene(Scene scene, std::any parameter) override {
        requests.push_back(scene);
        parameters.push_back(std::move(parameter));
    }
    std::vector<Scene> requests;
    std::vector<std::any> parameters;
};

} // namespace App
