#pragma once

#include "engine/Component.h"

namespace AppPlayerView {

// Lays its active children out evenly on a circle: in name order, the first straight above the
// centre, the others clockwise.
class CircleDeployer : public engine::Component {
public:
    float radius = 0;

    void Deploy();

protected:
    void Awake() override { Deploy(); }
};

} // namespace AppPlayerView
