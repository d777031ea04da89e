/*
 * Walks the whole tree below the component's object and leaves active just the hand object whose
 * name belongs to the chosen state; objects with other names keep their state.
 */
#include "dungeon_view/views/CharacterHandAnimator.h"

#include <functional>

#include "engine/GameObject.h"

namespace PlayerView {

void CharacterHandAnimator::ChangeState(State state) {
    m_current = state;
    const std::string_view active = HandNames[static_cast<size_t>(state)];
    std::function<void(engine::Transform*)> walk = [&](engine::Transform* tm) {
        for (engine::Transform* child : tm->children()) {
            const std::string& name = child->gameObject()->name();
            // Index 0 is NONE's empty name and matches no hand.
            for (size_t i = 1; i < HandNames.size(); ++i)
                if (name == HandNames[i]) child->gameObject()->SetActive(!active.empty() && name == active);
            walk(child);
        }
    };
    walk(transform());
}

} // namespace PlayerView
