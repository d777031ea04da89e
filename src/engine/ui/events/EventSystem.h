#pragma once
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"

namespace engine {

class GameObject;

// Turns the frame's pointer input into pointer events on the widgets under it, at the start
// of each frame, while it is enabled (the most recently enabled one of an engine works).
// Press: down to the first down handler up from the hit (or the click handler), with enter
// and exit as the pointer crosses objects. Moving the pressed pointer the drag threshold or
// more begins a drag on the first drag handler; such a press no longer clicks. Release: up to
// the pressed object, then a click when the release is over the same click handler, and the
// end of any drag. Disabling it releases the pointers without a click.
class EventSystem final : public Component {
public:
    // The current engine's working event system, or null.
    static EventSystem* current();

    int pixelDragThreshold() const { return m_dragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_dragThreshold = pixels < 0 ? 0 : pixels; }

    GameObject* currentSelectedGameObject() const { return m_selected.Get(); }
    void SetSelectedGameObject(GameObject* go);

    // Every graphic under the point, topmost first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    // Whether the pointer is over a UI object.
    bool IsPointerOverGameObject(int pointerId = 0) const;
    // The pointer's current state (null for an unknown id).
    const PointerEventData* pointer(int pointerId) const;

    void Process(const std::vector<InputEvent>& events);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kPointers = 4;
    struct Pointer {
        bool down = false;
        PointerEventData data;
    };
    Pointer* PointerFor(int id);
    RaycastResult Hit(Vector2 position) const;
    void Hover(PointerEventData& data, GameObject* target);
    void Press(Pointer& p, Vector2 position);
    void Move(Pointer& p, Vector2 position);
    void Release(Pointer& p, Vector2 position, bool cancel);

    int m_dragThreshold = 7;
    std::array<Pointer, kPointers> m_pointers{};
    Ref<GameObject> m_selected;
};

} // namespace engine
