/*
 * Counts life down on each update; the flag keeps later updates from requesting destruction again.
 */
#include "foundation/scene/autoDestroy.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

void autoDestroy::Update() {
    life -= engine::Time::deltaTime();
    if (life < 0 && !m_destroying) {
        m_destroying = true;
        engine::GameObject::Destroy(gameObject());
    }
}
