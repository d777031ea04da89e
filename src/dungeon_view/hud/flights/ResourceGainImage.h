/*
 * A poolable component that finds its rect transform and image on waking and clears the sprite on
 * clean-up, so the last flight's picture does not carry over.
 */
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/pools/IPoolable.h"

namespace PlayerView {

// One flying sprite of a resource flight.
class ResourceGainImage : public engine::Component, public IPoolable {
public:
    engine::Ref<engine::Image> Image;
    engine::RectTransform* RectTm() const { return m_rectTm.Get(); }

    void cleanUpForReuse() override {
        if (Image) Image->SetSprite(nullptr);
    }

protected:
    void Awake() override {
        m_rectTm = gameObject()->GetComponent<engine::RectTransform>();
        // An Image assigned beforehand is kept; the lookup only fills an empty reference.
        if (!Image) Image = gameObject()->GetComponent<engine::Image>();
    }

private:
    engine::Ref<engine::RectTransform> m_rectTm;
};

} // namespace PlayerView
