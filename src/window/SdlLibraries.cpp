/*
 * Counts the holders of the SDL libraries so that the first one starts them and the last one stops
 * them. Video holders count as font holders too, so SDL_ttf outlasts or equals every window's need
 * for it.
 */
#include "window/SdlLibraries.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/Log.h"

namespace window {

namespace {
int g_fontUsers = 0;
int g_videoUsers = 0;
} // namespace

std::shared_ptr<SdlLibraries> SdlLibraries::Acquire(Need need) {
    if (g_fontUsers == 0 && TTF_Init() != 0) {
        engine::Log::Error(std::string("window: SDL_ttf could not start: ") + TTF_GetError());
        return nullptr;
    }
    const bool video = need == Need::Video;
    if (video && g_videoUsers == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::Error(std::string("window: no display for a window: ") + SDL_GetError());
        // No holder exists yet to undo the TTF_Init above, so a failed first acquire does it here.
        if (g_fontUsers == 0) TTF_Quit();
        return nullptr;
    }
    ++g_fontUsers;
    if (video) ++g_videoUsers;
    return std::shared_ptr<SdlLibraries>(new SdlLibraries(video));
}

SdlLibraries::~SdlLibraries() {
    if (m_video && --g_videoUsers == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (--g_fontUsers == 0) {
        TTF_Quit();
        if (g_videoUsers == 0) SDL_Quit();
    }
}

} // namespace window
