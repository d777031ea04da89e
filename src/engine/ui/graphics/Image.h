#pragma once
#include <memory>

#include "engine/ui/core/Sprite.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

// A sprite (or, without one, a plain rectangle) in the image colour. A filled image shows
// the fill amount of its rectangle: a horizontal or vertical bar, or a radial pie that the
// window draws from the fill fields (headless, the mesh is the bar's or the whole quad).
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Image() : Graphic(kLayoutElement) {}

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return m_type; }
    void SetType(Type type);
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method);
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    // 0: from the left (or bottom, or the pie's first origin), 1: from the other end.
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool value);
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool value);

    // Sizes the rectangle to the sprite's pixels (nothing without a sprite).
    void SetNativeSize();

    float preferredSize(int axis) const override;

protected:
    void OnPopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) override;

private:
    std::shared_ptr<Sprite> m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
};

} // namespace engine
