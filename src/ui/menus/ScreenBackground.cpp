/*
 * Keeps one background per object name: on waking, an object whose name lookup returns a different
 * object destroys itself, otherwise it outlives scene loads.
 */
#include "ui/menus/ScreenBackground.h"

#include "engine/GameObject.h"

namespace AppPlayerView {

void ScreenBackground::Awake() {
    engine::GameObject* first = engine::GameObject::Find(gameObject()->name());
    if (first && first != gameObject()) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

} // namespace AppPlayerView
