/*
 * Brings up the title screen, with its sound, buttons, blinking prompt and info line, and waits
 * for the touch that ends the step. Execute does the whole set-up once; after that the button
 * callbacks drive the task. A touch fires the signal, while the options button opens a menu and
 * leaves the step running. The scene must have set the references before Execute; apart from the
 * start button, a missing one is passed over without a message.
 */
#include "app/title/TitleLogoTask.h"

#include <typeinfo>

#include "app/config/ConfigApp.h"
#include "app/context/Binder.h"
#include "app/title/TitleMenus.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/formatting/StringExtensions.h"
#include "foundation/tweens_and_curves/TweenService.h"
#include "gamedata/UserData.h"
#include "gameplay/Binder.h"
#include "platform/Random.h"
#include "ui/Binder.h"
#include "ui/ISoundSystem.h"
#include "ui/input/ButtonUtility.h"

namespace App {

namespace {
using SoundResource = AppPlayerView::ISoundResource;

void Show(const engine::Component* c) {
    if (c) c->gameObject()->SetActive(true);
}
} // namespace

// The weights need not add up to 100, since Choose scales its draw by their sum. Here that is
// 88.03, so number 1 comes up in about 79.5% of draws (70 / 88.03).
const std::vector<std::pair<int32_t, float>>& TitleLogoTask::TitleBgImageWeights() {
    static const std::vector<std::pair<int32_t, float>> weights{
        {1, 70.0f}, {2, 10.0f}, {3, 0.01f}, {4, 5.0f}, {5, 0.01f}, {6, 0.01f}, {7, 1.0f}, {8, 1.0f}, {9, 1.0f}};
    return weights;
}

const std::vector<std::pair<std::string, int32_t>>& TitleLogoTask::FallbackTitleVoices() {
    static const std::vector<std::pair<std::string, int32_t>> voices{{"11010065", 1}, {"11010066", 1}, {"12010065", 1},
                                                                     {"12010066", 1}, {"11020065", 1}, {"11020066", 1},
                                                                     {"12020065", 1}, {"12020066", 1}};
    return voices;
}

void TitleLogoTask::Execute() {
    if (m_executed) return;
    m_executed = true;
    Show(_bgImage.Get());
    Show(_button.Get());
    Show(_menuButton.Get());
    Show(_imgTouchScreen.Get());

    AppPlayerView::ISoundSystem* sound = Binder::SoundSystem();
    if (AppPlayerView::IBgmController* bgm = sound ? sound->BgmController() : nullptr)
        bgm->PlayBgm(SoundResource::BGM::Title, 0);
    PlayTitleVoice();

    if (engine::Button* button = _button.Get())
        AppPlayerView::ButtonUtility::ApplyPositiveAttribute(
            button, [this] { OnTouchToStart(); }, this);
    else
        engine::Log::Error("TitleLogoTask: no touch-to-start button; the title cannot go on");
    if (engine::Button* menu = _menuButton.Get())
        AppPlayerView::ButtonUtility::ApplyPositiveAttribute(
            menu, [this] { OpenOptions(); }, this);

    // The alpha runs from its present value to 0.1 in one second and back again, with no last
    // loop. The setter reads the colour afresh and replaces only the alpha, so the tint stays as
    // it is.
    if (engine::Image* prompt = _imgTouchScreen.Get())
        if (TweenService* tweens = TweenService::Instance())
            m_blink = tweens
                          ->Float([prompt] { return prompt->color().a; },
                                  [prompt](float a) {
                                      engine::Color c = prompt->color();
                                      c.a = a;
                                      prompt->SetColor(c);
                                  },
                                  BLINK_ALPHA, BLINK_SECONDS)
                          .SetEase(Easing::Function::IN_CUBIC)
                          .SetLoops(-1, TweenLoopType::Yoyo)
                          .SetTarget(prompt);

    if (engine::Text* info = _infoText.Get()) {
        // Without user data the line still appears, with nothing after "ID:".
        const GameLogic::UserData* user = GameLogic::Binder::UserData();
        info->SetText(StringExtensions::Formats(INFO_TEXT_FORMAT, std::string(ConfigApp::AppVersion),
                                                user ? user->UserId : std::string()));
    }
    ChangeTitleBgImage();
}

void TitleLogoTask::PlayTitleVoice() {
    AppPlayerView::ISoundSystem* sound = Binder::SoundSystem();
    AppPlayerView::IVoiceController* voice = sound ? sound->VoiceController() : nullptr;
    if (!voice) return;
    // The fallback list is played only when this call returns false, so the two are not both
    // started.
    if (voice->PlayVoiceByVoiceActorId(SoundResource::VoiceCondition::TitleStart, 0)) return;
    voice->PlayVoice(FallbackTitleVoices());
}

void TitleLogoTask::OnTouchToStart() {
    if (engine::Image* prompt = _imgTouchScreen.Get()) prompt->gameObject()->SetActive(false);
    _subject.OnNext(Reactive::Unit{});
    // Further touches must not signal the step again; the reference is read anew because the
    // listeners have run in between.
    if (engine::Button* button = _button.Get()) button->SetInteractable(false);
}

void TitleLogoTask::OpenOptions() {
    if (AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem())
        menus->TransitionToMenu(typeid(AppPlayerView::TitleOptionMenu), std::any());
    else
        engine::Log::Error("TitleLogoTask: no menu stack for the title options");
}

int32_t TitleLogoTask::Choose() const {
    float total = 0;
    for (const auto& [number, weight] : _titleBgImageDict) total += weight;
    // With a draw of 0.9, r is about 79.23. It is not below 70, so 70 is taken off; the 9.23 left
    // is below 10, and number 2 is returned. A draw of 0.5 gives about 44.02, which is below 70 at
    // once, and returns 1.
    float r = total * platform::Random::GlobalRange(0.0f, 1.0f);
    for (const auto& [number, weight] : _titleBgImageDict) {
        if (r < weight) return number;
        r -= weight;
    }
    // Reached with an empty table, or when the draw and float rounding leave r not below the last
    // weight.
    return 1;
}

void TitleLogoTask::ChangeTitleBgImage() {
    const int32_t n = Choose();
    engine::Image* bg = _bgImage.Get();
    // Numbers count from 1 and the sprites from 0, so number 9 needs nine sprites and takes index
    // 8.
    if (!bg || n < 1 || n > static_cast<int32_t>(BgImageSprites.size())) return;
    bg->SetSprite(BgImageSprites[static_cast<size_t>(n - 1)]);
}

} // namespace App
