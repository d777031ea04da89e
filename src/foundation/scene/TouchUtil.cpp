/*
 * Answers touch queries through one registered ITouchInput shared by the static methods. Until
 * SetInput supplies it the touch count is 0, so Exists fails and no query reaches a null input.
 */
#include "foundation/scene/TouchUtil.h"

#include <string>

#include "engine/Log.h"

namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// between source files.
std::shared_ptr<ITouchInput>& Input() {
    static std::shared_ptr<ITouchInput> input;
    return input;
}

bool Exists(int touch) { return touch >= 0 && touch < TouchUtil::GetTouchCount(); }

} // namespace

void TouchUtil::SetInput(std::shared_ptr<ITouchInput> input) { Input() = std::move(input); }

int TouchUtil::GetTouchCount() { return Input() ? Input()->TouchCount() : 0; }

TouchUtil::TouchInfo TouchUtil::GetTouchInfo(int touch) {
    if (!Exists(touch)) return TouchInfo::None;
    // Converted by number, so TouchInfo has to use the same values as Phase.
    return static_cast<TouchInfo>(static_cast<int>(Input()->TouchPhase(touch)));
}

bool TouchUtil::IsTouch() { return GetTouchCount() > 0; }

engine::Vector2 TouchUtil::GetTouchPosition(int touch) {
    // Unlike GetTouchInfo, which quietly answers None, a missing touch is logged here.
    if (!Exists(touch)) {
        engine::Log::Error("TouchUtil: no touch " + std::to_string(touch));
        return {};
    }
    return Input()->TouchPosition(touch);
}

engine::Vector2 TouchUtil::GetTouchWorldPosition(int touch) {
    if (!Exists(touch)) {
        engine::Log::Error("TouchUtil: no touch " + std::to_string(touch));
        return {};
    }
    const engine::Vector2 screen = Input()->TouchPosition(touch);
    const engine::Vector3 world = Input()->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y};
}
