/*
 * Reads a sprite atlas from its JSON index and writes it back. Reading checks the fields in turn
 * and returns null with a reason at the first bad one, so a caller does not get a half-filled
 * atlas. The name and pixels per unit are settled before the sprites, because SpriteAtlas::Add()
 * copies both into each sprite. Keys the reader does not know are ignored.
 */
#include "engine/ui/core/SpriteAtlas.h"

#include <boost/json.hpp>

#include <set>

namespace engine {
namespace json = boost::json;

namespace {
// Returns false in every case, so a check can fail and report in one expression; a null error
// drops the reason.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}
// A whole number of pixels in 0 .. 65536.
bool Pixels(const json::object& o, std::string_view key, int& out, bool required, std::string* error) {
    auto it = o.find(key);
    // A missing optional key succeeds and leaves the caller's default in place.
    if (it == o.end()) return !required || Fail(error, "\"" + std::string(key) + "\" is missing");
    const auto& v = it->value();
    // A number written as 10.0 parses as a double and is refused. The upper bound also keeps x + w
    // at 131072 or less, well within an int.
    if (!v.is_int64() || v.as_int64() < 0 || v.as_int64() > 65536)
        return Fail(error, "\"" + std::string(key) + "\" is not a pixel count");
    out = static_cast<int>(v.as_int64());
    return true;
}
} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromIndexJson(std::string_view text, std::string name, std::string* error) {
    boost::system::error_code ec;
    json::value root = json::parse(text, ec);
    if (ec || !root.is_object()) {
        Fail(error, ec ? "not JSON: " + ec.message() : "not a JSON object");
        return nullptr;
    }
    const auto& o = root.as_object();
    if (auto it = o.find("Atlas"); it != o.end()) {
        if (!it->value().is_string()) {
            Fail(error, "\"Atlas\" is not a text");
            return nullptr;
        }
        // An empty name in the index keeps the name the caller passed.
        if (!it->value().as_string().empty()) name = std::string(it->value().as_string());
    }
    auto atlas = std::make_shared<SpriteAtlas>(std::move(name));
    std::string texture;
    if (auto it = o.find("Texture"); it != o.end()) {
        if (!it->value().is_string()) {
            Fail(error, "\"Texture\" is not a text");
            return nullptr;
        }
        texture = std::string(it->value().as_string());
    }
    int width = 0, height = 0;
    if (!Pixels(o, "Width", width, false, error) || !Pixels(o, "Height", height, false, error)) return nullptr;
    atlas->SetTexture(std::move(texture), width, height);
    if (auto it = o.find("PixelsPerUnit"); it != o.end()) {
        // Written as a negated comparison so that zero is refused along with negative numbers.
        if (!it->value().is_number() || !(it->value().to_number<double>() > 0)) {
            Fail(error, "\"PixelsPerUnit\" is not a positive number");
            return nullptr;
        }
        atlas->SetPixelsPerUnit(static_cast<float>(it->value().to_number<double>()));
    }
    auto it = o.find("Sprites");
    // An index without sprites is valid and gives an empty atlas.
    if (it == o.end()) return atlas;
    if (!it->value().is_array()) {
        Fail(error, "\"Sprites\" is not a list");
        return nullptr;
    }
    std::set<std::string, std::less<>> names;
    for (const auto& v : it->value().as_array()) {
        if (!v.is_object() || !v.as_object().contains("Name") || !v.as_object().at("Name").is_string()) {
            Fail(error, "a sprite without a name");
            return nullptr;
        }
        const auto& so = v.as_object();
        std::string spriteName(so.at("Name").as_string());
        int x = 0, y = 0, w = 0, h = 0;
        if (!Pixels(so, "X", x, true, error) || !Pixels(so, "Y", y, true, error) || !Pixels(so, "W", w, true, error) ||
            !Pixels(so, "H", h, true, error)) {
            // Pixels() has just filled in the reason; this puts the sprite's name in front of it.
            if (error) *error = "sprite \"" + spriteName + "\": " + *error;
            return nullptr;
        }
        // Checked only when both picture sizes are known. Touching the edge is allowed: in a
        // picture 100 wide, x = 90 with w = 10 fits and w = 11 does not.
        if (width > 0 && height > 0 && (x + w > width || y + h > height)) {
            Fail(error, "sprite \"" + spriteName + "\" lies outside the picture");
            return nullptr;
        }
        if (!names.insert(spriteName).second) {
            Fail(error, "sprite \"" + spriteName + "\" appears twice");
            return nullptr;
        }
        atlas->Add(std::move(spriteName),
                   Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)));
    }
    return atlas;
}

// Writes the keys that FromIndexJson() reads, with sprites in their stored order. Rectangles are
// cut to whole pixels, so a fractional one added by code loses its fraction.
std::string SpriteAtlas::ToIndexJson() const {
    json::object o;
    o["Atlas"] = m_name;
    o["Texture"] = m_texture;
    o["Width"] = m_width;
    o["Height"] = m_height;
    o["PixelsPerUnit"] = m_pixelsPerUnit;
    json::array sprites;
    for (const auto& s : m_sprites) {
        json::object so;
        so["Name"] = s->name;
        so["X"] = static_cast<int>(s->rect.x);
        so["Y"] = static_cast<int>(s->rect.y);
        so["W"] = static_cast<int>(s->rect.width);
        so["H"] = static_cast<int>(s->rect.height);
        sprites.push_back(std::move(so));
    }
    o["Sprites"] = std::move(sprites);
    return json::serialize(o);
}

} // namespace engine
