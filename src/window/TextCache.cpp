/*
 * Renders texts to textures through SDL_ttf and keeps both the fonts and the finished labels for
 * reuse. Get looks a label up by text, size and colour, and on a miss asks Font for the face,
 * renders it and stores the result. Measure and LineHeight use the same fonts but create no
 * texture. The renderer is only borrowed and has to outlive the cache, since the textures belong
 * to it.
 */
#include "window/TextCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <functional>

#include "engine/Log.h"
#include "window/SdlLibraries.h"

namespace window {

namespace {
constexpr int kMinSize = 4;
constexpr int kMaxSize = 400;
} // namespace

size_t TextCache::KeyHash::operator()(const Key& k) const {
    return std::hash<std::string>()(k.text) ^ (static_cast<size_t>(k.size) * 0x9e3779b97f4a7c15ULL) ^
           (static_cast<size_t>(k.rgba) << 7);
}

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : m_libraries(SdlLibraries::Acquire(SdlLibraries::Need::Fonts)),
      m_renderer(renderer),
      m_fontFile(std::move(fontFile)) {
    if (m_fontFile.empty()) engine::Log::Warning("window: no font found (install fonts-noto-cjk); texts are not drawn");
    // Without the libraries no font may be opened; an empty path makes Font return null before it
    // calls SDL_ttf.
    if (!m_libraries) m_fontFile.clear();
}

TextCache::~TextCache() {
    // Textures and fonts go while m_libraries is still held, as members are released after this
    // body.
    Clear();
    for (auto& [size, font] : m_fonts) TTF_CloseFont(font);
}

std::filesystem::path TextCache::DefaultFontFile() {
    static const char* const kCandidates[] = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    std::error_code ec;
    for (const char* path : kCandidates)
        if (std::filesystem::is_regular_file(path, ec)) return path;
    return {};
}

void TextCache::Clear() {
    for (auto& [key, label] : m_labels)
        if (label.texture) SDL_DestroyTexture(label.texture);
    m_labels.clear();
}

TTF_Font* TextCache::Font(int pixelSize) {
    if (m_fontFile.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    auto it = m_fonts.find(pixelSize);
    if (it != m_fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(m_fontFile.c_str(), pixelSize);
    if (!font && !m_warned) {
        m_warned = true;
        engine::Log::Error("window: could not open the font " + m_fontFile.string() + ": " + TTF_GetError());
    }
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A failed open is stored as null too, so the file is not tried again for that size.
    m_fonts.emplace(pixelSize, font);
    return font;
}

const Label& TextCache::Get(const std::string& text, int pixelSize, uint32_t rgba) {
    static const Label kNone;
    if (text.empty()) return kNone;
    Key key{text, pixelSize, rgba};
    auto it = m_labels.find(key);
    if (it != m_labels.end()) return it->second;
    Label label;
    if (TTF_Font* font = Font(pixelSize)) {
        // The text is rendered opaque and its alpha is set on the texture: 0xff800080 gives colour
        // 255, 128, 0 and alpha mod 128.
        const SDL_Color colour{static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                               static_cast<uint8_t>(rgba >> 8), 255};
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), colour)) {
            label.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
            label.width = surface->w;
            label.height = surface->h;
            SDL_FreeSurface(surface);
            if (label.texture) {
                SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureAlphaMod(label.texture, static_cast<uint8_t>(rgba));
            }
        }
    }
    // Failures are kept as labels without a texture, so they are not rendered again each frame.
    // Later insertions do not move map elements, so the returned reference holds until Clear.
    return m_labels.emplace(std::move(key), label).first->second;
}

std::pair<int, int> TextCache::Measure(const std::string& text, int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    if (!font) return {0, 0};
    int w = 0, h = 0;
    // An empty text still has the font's height.
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {0, TTF_FontHeight(font)};
    return {w, h};
}

int TextCache::LineHeight(int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    return font ? TTF_FontLineSkip(font) : 0;
}

} // namespace window
