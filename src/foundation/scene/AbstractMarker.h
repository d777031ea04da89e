#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace App {

// Base of the marker objects placed in room layouts; drawing them is for authoring tools only.
class AbstractMarker : public engine::Component {
public:
    enum class Shape { NONE = 0, CUBE = 1, SPHERE = 2 };

    Shape shape = Shape::CUBE;
    engine::Color color{1, 1, 1, 0.7f};
    bool wire = false;
    bool customSize = false;
    float customSphereRadius = 0;

    virtual void onDrawGizmos() {}
    virtual void onRenderObject() {}

protected:
    engine::Vector3 m_center;
};

} // namespace App
