#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/context/IScene.h"
#include "ui/sound/SoundEventBinder.h"
#include "ui/sound/VoiceEventBinder.h"

namespace App {

// Turns the server layer's error events into dialogs and answers them (a resend, a failure of
// every queued request, a return to the title, or quitting), and clears the menus at every
// scene switch. Bound once per launch; the binder lives on in its own handlers.
class EventMapBinder : public std::enable_shared_from_this<EventMapBinder> {
public:
    static constexpr const char* SHUT_DOWN_TITLE = "接続に失敗しました";
    static constexpr const char* SHUT_DOWN_MESSAGE =
        "通信が不安定です。\n通信環境がいい場所に移動し、\n再度お試しください。\nアプリを終了します。";

    static void Execute();
    void EventMapBindings();

    // Whether a scene is the battle scene (tests may put their own scenes' answer here).
    static inline std::function<bool(const IScene*)> IsBattleScene = [](const IScene* s) {
        return IScene::IsBattle(s);
    };

    void OnConnectCommonError(int32_t code, const std::string& message, const std::string& title);
    void OnConnectBackTitleError(int32_t code, const std::string& message, const std::string& title);
    void OnConnectMaintenanceError(int32_t code, const std::string& message);
    void OnConnectShutDownError(int32_t code, const std::string& message, const std::string& title);
    void OnConnectErrorRetry(int32_t code, const std::string& message, const std::string& title);
    void OnConnectBanError(int32_t code, const std::string& message, const std::string& title);
    void OnUserTakeOverError(int32_t code, const std::string& message, const std::string& title);
    void OnMidpointLoadScene(IScene* from, IScene* to);

private:
    static void PlayErrorSound();
    static void EndConnect(int32_t code);
    static void LoadTitle();

    // Made and bound at the end of the bindings; they live as long as this binder.
    std::unique_ptr<AppPlayerView::SoundEventBinder> m_soundEventBinder;
    std::unique_ptr<AppPlayerView::VoiceEventBinder> m_voiceEventBinder;
};

} // namespace App
