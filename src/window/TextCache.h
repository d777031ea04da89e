#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace window {

class SdlLibraries;

// A rendered label: the texture and its size in pixels.
struct Label {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Labels rendered once per string, pixel size and colour, kept for the renderer's lifetime
// (a frame redraws the same few hundred texts). Fonts are Noto Sans CJK, which covers the
// Japanese texts, opened once per size.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile = DefaultFontFile());
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The first font of the usual places that exists; empty when there is none.
    static std::filesystem::path DefaultFontFile();
    bool hasFont() const { return !m_fontFile.empty(); }

    // An empty label for an empty text, a missing font or a text that will not render.
    const Label& Get(const std::string& text, int pixelSize, uint32_t rgba);
    // The size the text would take, without rendering it.
    std::pair<int, int> Measure(const std::string& text, int pixelSize);
    // The height of a line at that size.
    int LineHeight(int pixelSize);
    size_t size() const { return m_labels.size(); }
    void Clear();

private:
    TTF_Font* Font(int pixelSize);
    struct Key {
        std::string text;
        int size;
        uint32_t rgba;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };

    std::shared_ptr<SdlLibraries> m_libraries;
    SDL_Renderer* m_renderer;
    std::filesystem::path m_fontFile;
    std::map<int, TTF_Font*> m_fonts;
    std::unordered_map<Key, Label, KeyHash> m_labels;
    bool m_warned = false;
};

} // namespace window
