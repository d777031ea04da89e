#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/widgets/Button.h"
#include "ui/SoundResource.h"

namespace AppPlayerView {

// Binds several buttons at once, as ButtonUtility does one.
class ButtonBinder {
public:
    struct Entry {
        Entry(engine::Button* button, std::function<void()> action, SoundResource::SE se)
            : Button(button), Action(std::move(action)), SE(se) {}
        engine::Button* Button;
        std::function<void()> Action;
        SoundResource::SE SE;
    };

    // Each entry's button with its own sound, until that button is destroyed.
    static void MapBinding(const std::vector<Entry>& entries);
    // Every entry with the common sound (the entries' own are not used), until destroyTarget
    // is destroyed.
    static void MapBinding(engine::Component* destroyTarget, SoundResource::SE se, const std::vector<Entry>& entries);
};

} // namespace AppPlayerView
