/*
 * Paints one frame of the UI. Draw walks the draw list in order, passes over graphics that would
 * show nothing, sets clip and alpha for each of the rest and hands it to the image, text or mesh
 * routine. Images become plain filled shapes labelled with their sprite's name, while other
 * graphics are drawn from their own triangles. m_clip remembers the clip last set through Clip,
 * and DrawImage relies on it to restore the clip after labelling.
 */
#include "window/CanvasView.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/graphics/Text.h"
#include "window/Painter.h"

namespace window {

using engine::Color;

namespace {

// Share of the image's own alpha given to the track: alpha 0.5 leaves a track of 0.09.
constexpr float kTrackAlpha = 0.18f;

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The weights add up to 1, so white gives 1 and black 0.
float Luminance(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// The scale from the graphic's own rectangle to the screen (the canvas scaler's, and a
// camera canvas's projection).
float ScreenScale(const engine::Graphic& g, const SDL_FRect& box) {
    const engine::RectTransform* rt = g.rectTransform();
    const float own = rt ? rt->rect().height : 0;
    // A rectangle 50 high drawn 100 high gives 2; one without height counts as unscaled, which
    // avoids dividing by zero.
    return own > 0 ? box.h / own : 1.0f;
}

// The anchors run in rows of three, left to right and top to bottom: value 5 gives 5 % 3 = 2,
// right, and in Vertical 5 / 3 = 1, middle.
HAlign Horizontal(engine::TextAnchor a) {
    switch (static_cast<int>(a) % 3) {
    case 0: return HAlign::Left;
    case 1: return HAlign::Center;
    default: return HAlign::Right;
    }
}

VAlign Vertical(engine::TextAnchor a) {
    switch (static_cast<int>(a) / 3) {
    case 0: return VAlign::Top;
    case 1: return VAlign::Middle;
    default: return VAlign::Bottom;
    }
}

} // namespace

void CanvasView::Clip(Painter& painter, std::optional<SDL_Rect> clip) {
    const bool same =
        clip.has_value() == m_clip.has_value() &&
        (!clip || (clip->x == m_clip->x && clip->y == m_clip->y && clip->w == m_clip->w && clip->h == m_clip->h));
    if (same) return;
    m_clip = clip;
    painter.SetClip(clip);
}

void CanvasView::Draw(Painter& painter, engine::UiSystem& ui, int screenHeight) {
    // With m_clip empty, a request for no clip is skipped as unchanged, so the painter must come
    // in unclipped. The end of Draw leaves it that way.
    m_clip.reset();
    // The alpha the caller has set applies to the whole canvas: 0.5 here and 0.5 on a graphic draw
    // at 0.25. It is put back at the end.
    const float groupAlpha = painter.alpha();
    for (engine::Graphic* g : ui.DrawList()) {
        if (!g->IsDrawn()) continue;
        const float alpha = g->inheritedAlpha();
        if (alpha <= 0) continue;
        const SDL_FRect box = ToSdl(g->screenRect(), screenHeight);
        if (g->clipped()) {
            const SDL_FRect c = ToSdl(g->clipRect(), screenHeight);
            // Rounds outwards so that partly covered pixels stay visible: x 10.4 with width 5.2
            // ends at 15.6 and becomes 10 to 16, width 6.
            const SDL_Rect clip{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                                static_cast<int>(std::ceil(c.x + c.w) - std::floor(c.x)),
                                static_cast<int>(std::ceil(c.y + c.h) - std::floor(c.y))};
            if (clip.w <= 0 || clip.h <= 0) continue;
            Clip(painter, clip);
        } else {
            Clip(painter, std::nullopt);
        }
        painter.SetAlpha(groupAlpha * alpha);
        if (const auto* image = dynamic_cast<const engine::Image*>(g))
            DrawImage(painter, *image, box, alpha);
        else if (const auto* text = dynamic_cast<const engine::Text*>(g))
            DrawText(painter, *text, box, alpha);
        else
            DrawMesh(painter, *g, box, alpha);
    }
    Clip(painter, std::nullopt);
    painter.SetAlpha(groupAlpha);
    painter.Flush();
}

void CanvasView::DrawImage(Painter& painter, const engine::Image& image, SDL_FRect box, float) {
    const Color colour = Times(image.color(), image.tint());
    // A clear image (a tap catcher) shows nothing, not even its sprite's name.
    if (colour.a <= 0) return;
    if (image.type() == engine::Image::Type::Filled) {
        // A faint track under the fill, so that a bar reads as part of a whole without art.
        Color track = colour;
        track.a *= kTrackAlpha;
        if (image.fillMethod() == engine::Image::FillMethod::Horizontal ||
            image.fillMethod() == engine::Image::FillMethod::Vertical)
            painter.FillRect(box, track);
        else
            painter.Ellipse({box.x + box.w * 0.5f, box.y + box.h * 0.5f}, box.w * 0.5f, box.h * 0.5f, track);
        // An amount outside 0 to 1 would draw past the box or with a negative size.
        const float amount = std::clamp(image.fillAmount(), 0.0f, 1.0f);
        switch (image.fillMethod()) {
        case engine::Image::FillMethod::Horizontal: {
            const float w = box.w * amount;
            // Origin 1 fills from the right: in a box at x 10 and 100 wide, an amount of 0.25
            // gives a bar 25 wide at x 85.
            painter.FillRect({image.fillOrigin() == 1 ? box.x + box.w - w : box.x, box.y, w, box.h}, colour);
            break;
        }
        case engine::Image::FillMethod::Vertical: {
            const float h = box.h * amount;
            // Screen y grows downwards, so filling from the bottom needs the offset and filling
            // from the top starts at box.y.
            painter.FillRect({box.x, image.fillOrigin() == 1 ? box.y : box.y + box.h - h, box.w, h}, colour);
            break;
        }
        default: {
            // The part of a full turn that a full amount covers: Radial90 at 0.5 sweeps 0.125 of a
            // turn.
            const float share = image.fillMethod() == engine::Image::FillMethod::Radial90    ? 0.25f
                                : image.fillMethod() == engine::Image::FillMethod::Radial180 ? 0.5f
                                                                                             : 1.0f;
            // Radial origins are bottom, right, top, left; the pie counts turns from the top.
            const float start = std::fmod(1.5f - 0.25f * static_cast<float>(((image.fillOrigin() % 4) + 4) % 4), 1.0f);
            // Origin 1 gives 1.25, which wraps to 0.25 of a turn, the right-hand side. The double
            // modulo turns a negative origin such as -1 into 3.
            painter.Pie({box.x + box.w * 0.5f, box.y + box.h * 0.5f}, box.w * 0.5f, box.h * 0.5f, start, amount * share,
                        image.fillClockwise(), colour);
            break;
        }
        }
    } else {
        painter.FillRect(box, colour);
    }
    // Without art, the sprite's name says what would be there.
    if (image.sprite() && !image.sprite()->name.empty() && box.h >= 14 && box.w >= 24) {
        // A box 50 high gives size 15, while one 20 high is raised from 6 to 11.
        const int size = static_cast<int>(std::clamp(box.h * 0.3f, 11.0f, 18.0f));
        const Color ink =
            Luminance(colour) > 0.55f ? Color{0.1f, 0.1f, 0.1f, colour.a} : Color{1, 1, 1, colour.a * 0.9f};
        // Goes straight to the painter, since Clip would overwrite m_clip, the value needed to
        // restore the graphic's own clip below.
        painter.SetClip(SDL_Rect{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                                 static_cast<int>(box.h)});
        painter.Text(image.sprite()->name, box, size, ink, HAlign::Center, VAlign::Middle, false);
        painter.SetClip(m_clip);
    }
}

void CanvasView::DrawText(Painter& painter, const engine::Text& text, SDL_FRect box, float) {
    if (text.text().empty()) return;
    const Color colour = Times(text.color(), text.tint());
    const float scale = ScreenScale(text, box);
    // The font size is in canvas units: 20 at a scale of 1.5 becomes 30. Tiny results are held at
    // 1.
    const int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSizeUsed()) * scale)));
    const HAlign h = Horizontal(text.alignment());
    const VAlign v = Vertical(text.alignment());
    const engine::GameObject* go = text.gameObject();
    // Shadows are painted before the text so that they lie beneath it.
    for (const engine::Shadow* shadow : go->GetComponents<engine::Shadow>()) {
        if (!shadow->IsActiveAndEnabled()) continue;
        // Effect distances count y upwards, hence the minus below: (2, -2) at scale 1.5 moves the
        // copy 3 right and 3 down.
        const engine::Vector2 d = shadow->effectDistance();
        Color c = shadow->effectColor();
        // A text that fades takes its shadow with it.
        c.a *= colour.a;
        // The shadow copies the glyphs in its own colour: the spans' colours are not its.
        painter.Text(text.text(), {box.x + d.x * scale, box.y - d.y * scale, box.w, box.h}, size, c, h, v, false);
    }
    painter.Text(text.text(), box, size, colour, h, v, text.supportRichText());
}

void CanvasView::DrawMesh(Painter& painter, const engine::Graphic& g, SDL_FRect box, float) {
    const auto& vs = g.vertices();
    if (vs.size() < 3) return;
    const engine::RectTransform* rt = g.rectTransform();
    if (!rt) return;
    const engine::Rect own = rt->rect();
    if (own.width <= 0 || own.height <= 0) return;
    const Color tint = g.tint();
    // Maps a vertex from the graphic's rectangle to the screen box, turning y over. With own.x -50
    // and width 100, a vertex at x 0 lands halfway across the box.
    auto at = [&](const engine::UIVertex& v) {
        return SDL_FPoint{box.x + (v.position.x - own.x) / own.width * box.w,
                          box.y + box.h - (v.position.y - own.y) / own.height * box.h};
    };
    // Each three vertices form one triangle, and a leftover one or two are ignored: 7 vertices
    // draw 2 triangles.
    for (size_t i = 0; i + 2 < vs.size(); i += 3) {
        // The first vertex colours the whole triangle, so a blend between its corners is not
        // shown.
        const auto& c = vs[i].color;
        const Color colour = Times({c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}, tint);
        painter.FillTriangle(at(vs[i]), at(vs[i + 1]), at(vs[i + 2]), colour);
    }
}

} // namespace window
