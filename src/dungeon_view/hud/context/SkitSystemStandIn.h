#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace PlayerView {

// Holds the place of the skit system until the home and skit screens bring it: it keeps the
// parent its panel will go under.
class SkitSystemStandIn final : public engine::Component {
public:
    void Setup(engine::Transform* parent) { m_parent = parent; }
    engine::Transform* PanelParent() const { return m_parent.Get(); }

private:
    engine::Ref<engine::Transform> m_parent;
};

} // namespace PlayerView
