#pragma once

namespace AiView {

// The AI layer's behaviour scheduler; others only need to know it is there.
class IAiBehaviourSystem {
public:
    virtual ~IAiBehaviourSystem() = default;
};

} // namespace AiView
