/*
 * Places the active children at equal angles around this object's own position, keeping its z. A
 * radius of 0 puts them all on the centre.
 */
#include "ui/widgets/CircleDeployer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace AppPlayerView {

void CircleDeployer::Deploy() {
    std::vector<engine::Transform*> children;
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::Transform* child = transform()->GetChild(i);
        if (child && child->gameObject()->activeSelf()) children.push_back(child);
    }
    if (children.empty()) return;
    // Names compare as text, so "item10" comes before "item2"; children with equal names keep
    // their child order.
    std::stable_sort(children.begin(), children.end(),
                     [](const engine::Transform* a, const engine::Transform* b) { return a->name() < b->name(); });
    const engine::Vector3 centre = transform()->position();
    const double step = 360.0 / static_cast<double>(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        // Four children give a step of 90 and angles 90, 0, -90 and -180 degrees: top, right,
        // bottom, left.
        const double a = (90.0 - step * static_cast<double>(i)) * std::numbers::pi / 180.0;
        children[i]->SetPosition({centre.x + radius * static_cast<float>(std::cos(a)),
                                  centre.y + radius * static_cast<float>(std::sin(a)), centre.z});
    }
}

} // namespace AppPlayerView
