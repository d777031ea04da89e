#pragma once
#include <memory>

namespace window {

// SDL and SDL_ttf stay initialised while any holder lives: every target, text cache and window
// holds one, so they may be made and dropped in any order.
class SdlLibraries {
public:
    // Fonts only (offscreen drawing needs no video driver), or video and events as well.
    enum class Need { Fonts, Video };
    // Null when the libraries (or, for Video, the display) could not start; the reason is logged.
    static std::shared_ptr<SdlLibraries> Acquire(Need need);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

private:
    SdlLibraries(bool video) : m_video(video) {}
    bool m_video;
};

} // namespace window
