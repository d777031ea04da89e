/*
 * Handles the error codes of the account-transfer requests. FixedText decides the path: a code
 * with a text gets the sound and the dialog here, and a code without one goes to the base class.
 * The request is not ended when the dialog opens but when its button is pressed, through the event
 * bus.
 */
#include "server/api/takeover/TakeOverResponseCheck.h"

#include "app/context/Binder.h"
#include "server/Binder.h"
#include "server/api/reply/Response.h"
#include "server/api/connector/eErrorCode.h"
#include "ui/Binder.h"
#include "ui/ICommonButtonMessageMenu.h"
#include "ui/ISoundSystem.h"

namespace Api {

// The views point at string literals, so they stay valid for the whole run.
std::optional<std::string_view> TakeOverResponseCheck::FixedText(int32_t code) {
    switch (static_cast<eErrorCode>(code)) {
    case eErrorCode::USER_TAKE_OVER:
        return "すでに引き継ぎ済みのユーザーが指定されました。ゲームを遊ぶには再インストールして新しいユーザーで遊んで"
               "ください。";
    case eErrorCode::TAKE_OVER_DONE: return "すでに引き継ぎ済みのユーザーが指定されたようです。";
    case eErrorCode::TAKE_OVER_BAN: return "このユーザーは引き継ぐことはできません。";
    case eErrorCode::TAKE_OVER_LOCK:
        return "データ引継ぎ用のパスワード発行は、プレイ開始から4日後に行えます。4日経過後もこのエラーが表示される場合"
               "は、アプリの再起動をお試しください。";
    case eErrorCode::TAKE_OVER_MISS_LIMIT:
        return "1日の引き継ぎ施行回数を超えました。24時間以上経ってから再度操作して下さい。";
    case eErrorCode::TAKE_OVER_NOT_FOUND: return "入力された内容のユーザーが見つかりません。";
    case eErrorCode::TAKE_OVER_SAME_USER:
        return "現在と同じユーザーが指定されました。同一ユーザー間の引き継ぎはできません。";
    default: return std::nullopt;
    }
}

bool TakeOverResponseCheck::OnErrorCheck(const Response& reply) {
    auto fixed = FixedText(reply.Code);
    if (!fixed) return ResponseCheck::OnErrorCheck(reply);

    if (auto* sound = App::Binder::SoundSystem())
        if (auto* se = sound->SeController()) se->PlaySe(AppPlayerView::ISoundResource::SE::No_15_Error, false);

    if (auto* menus = AppPlayerView::Binder::MenuSystem()) {
        // Copied because the button is pressed later, when the reply may no longer exist.
        const int32_t code = reply.Code;
        // The server's own message takes precedence; the fixed text is shown only when that
        // message is empty.
        auto format = AppPlayerView::ICommonButtonMessageMenu::MakeButtonMenuFormat(
            AppPlayerView::MenuSize::M, DIALOG_TITLE, reply.Message.empty() ? std::string(*fixed) : reply.Message, {},
            [code] {
                if (IEventBus* bus = Binder::EventBus()) bus->ErrorEndConnect(code);
            },
            AppPlayerView::TextAnchor::MiddleCenter);
        menus->TransitionToMenu<AppPlayerView::ICommonButtonMessageMenu>(std::move(format));
    }
    return true;
}

} // namespace Api
