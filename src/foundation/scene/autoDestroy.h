#pragma once

#include "engine/Component.h"

// Destroys its object once its lifetime (scaled seconds) has run below zero.
class autoDestroy : public engine::Component {
public:
    float life = 3;

protected:
    void Update() override;

private:
    bool m_destroying = false;
};
