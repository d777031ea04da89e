#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/title/ITitleTask.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/core/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/tweens_and_curves/Tween.h"

namespace App {

// The title screen: a background picked by weight, the blinking touch-to-start prompt over a
// full-screen button that ends the step, the options button and the version and account line.
class TitleLogoTask final : public engine::Component, public ITitleTask {
public:
    static constexpr const char* INFO_TEXT_FORMAT = "Ver.{0}　ID:{1}";
    static constexpr float BLINK_ALPHA = 0.1f;
    static constexpr float BLINK_SECONDS = 1.0f;

    // Set in the scene.
    engine::Ref<engine::Image> _bgImage;
    engine::Ref<engine::Image> _imgTouchScreen;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Button> _menuButton;
    engine::Ref<engine::Text> _infoText;
    std::vector<std::shared_ptr<engine::Sprite>> BgImageSprites;

    // The background numbers with their weights, walked in this order.
    static const std::vector<std::pair<int32_t, float>>& TitleBgImageWeights();
    // The voices played when the master data has no title voice: each file with weight 1.
    static const std::vector<std::pair<std::string, int32_t>>& FallbackTitleVoices();

    void Execute() override;
    Signal& GetSubject() override { return _subject; }

    // A background number by weight: 1 to 9, and 1 when the walk finds none.
    int32_t Choose() const;
    // Shows the chosen background when there is a picture for it, else keeps the current one.
    void ChangeTitleBgImage();

    const App::Tween& BlinkTween() const { return m_blink; }

private:
    void PlayTitleVoice();
    void OnTouchToStart();
    void OpenOptions();

    std::vector<std::pair<int32_t, float>> _titleBgImageDict = TitleBgImageWeights();
    Signal _subject;
    App::Tween m_blink;
    bool m_executed = false;
};

} // namespace App
