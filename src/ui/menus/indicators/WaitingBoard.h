#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/IWaitingBoard.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/graphics/Text.h"

namespace AppPlayerView {

// The asset-bundle loading board on the scene object named "WaitingBoard": a progress slider
// and a count text.
class WaitingBoard final : public engine::Component, public IWaitingBoard {
public:
    static constexpr std::string_view ObjName = "WaitingBoard";

    static WaitingBoard* Find();
    // Destroys the board's object at once, when there is one.
    static void Delete();
    void UpdateProgressSlider(int iLoadCount, int iLoadMax) override;

    void SetParts(engine::Text* loading, engine::Text* progress, engine::Slider* slider) {
        _loadingText = loading;
        _progressText = progress;
        _progressSlider = slider;
    }

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Text> _loadingText;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Slider> _progressSlider;
};

} // namespace AppPlayerView
