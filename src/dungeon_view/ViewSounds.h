#pragma once
#include <functional>
#include <string>

#include "ui/ISoundResource.h"

namespace PlayerView {

// The view's way to the sound system's effect player: by table entry, and by the file name
// that effect templates and animation clips carry. A name that matches no file plays nothing.
class ViewSounds {
public:
    using ByName = std::function<void(const std::string& fileName)>;
    static void PlaySe(AppPlayerView::ISoundResource::SE se);
    static void PlaySe(const std::string& fileName);
    // Plays names elsewhere than through the sound system's effect player (tools, tests).
    static void SetByName(ByName byName) { s_byName = std::move(byName); }
    // Hears every name played (the window's and the tests' trace).
    static void SetListener(ByName listener) { s_listener = std::move(listener); }

private:
    static inline ByName s_byName;
    static inline ByName s_listener;
};

} // namespace PlayerView
