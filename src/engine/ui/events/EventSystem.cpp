/*
 * Turns one frame's input events into pointer, drag, selection and text calls on the objects of
 * the UI. Process sends each pointer event to Press, Move or Release, which hit-test the position
 * through the UiSystem, bring the hovered objects up to date with Hover and then call handlers
 * through ExecuteEvents. What a press finds is kept in that pointer's data, so later moves and the
 * release act on the same objects. Text and keys skip the hit test and go to the selected object.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace engine {
namespace {

constexpr double kDoubleClickSeconds = 0.3;

// Compares the objects the references resolve to, so Hover can keep an object from being listed
// twice.
bool Holds(const std::vector<Ref<GameObject>>& list, GameObject* go) {
    return std::any_of(list.begin(), list.end(), [go](const Ref<GameObject>& r) { return r.Get() == go; });
}

// The nearest object that is the first or one of its parents and also the second or one of
// its parents.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    // With no common parent the result is null, which matches no object, so the walks in Hover
    // then run up to the root.
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent())
        for (Transform* u = b->transform(); u; u = u->parent())
            if (t == u) return t->gameObject();
    return nullptr;
}

} // namespace

EventSystem* EventSystem::current() {
    Engine* e = Engine::Current();
    return e ? e->Ui().eventSystem() : nullptr;
}

void EventSystem::OnEnable() {
    if (Engine* e = OwnerEngine()) e->Ui().AddEventSystem(this);
}

// Held pointers are cancelled first, so pressed and dragged objects get their up and end-drag
// calls but no click or drop. Then whatever is still hovered gets its exit.
void EventSystem::OnDisable() {
    for (Pointer& p : m_pointers)
        if (p.down) Release(p, p.data.position, true);
    for (Pointer& p : m_pointers) Hover(p.data, nullptr);
    if (Engine* e = OwnerEngine()) e->Ui().RemoveEventSystem(this);
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = m_selected.Get();
    if (old == go) return;
    // Stored before the handlers run, so a handler that selects the same object again returns at
    // the check above instead of recursing.
    m_selected = Ref<GameObject>(go);
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::RaycastAll(Vector2 p, std::vector<RaycastResult>& results) const {
    if (Engine* e = OwnerEngine()) e->Ui().RaycastAll(p, results);
}

// The lookup runs the UI pass first if something is dirty, so changes made by one handler count in
// the next hit test.
RaycastResult EventSystem::Hit(Vector2 p) const {
    RaycastResult r;
    if (Engine* e = OwnerEngine()) e->Ui().RaycastFirst(p, &r);
    return r;
}

// Answers from the last processed event, not from a new hit test; an id out of range gives false.
bool EventSystem::IsPointerOverGameObject(int id) const {
    const PointerEventData* d = pointer(id);
    return d && d->pointerEnter.Get() != nullptr;
}

const PointerEventData* EventSystem::pointer(int id) const {
    if (id < 0 || id >= kPointers) return nullptr;
    return &m_pointers[static_cast<size_t>(id)].data;
}

// Valid ids run from 0 to kPointers - 1; others give null and Process drops their event.
EventSystem::Pointer* EventSystem::PointerFor(int id) {
    if (id < 0 || id >= kPointers) return nullptr;
    Pointer& p = m_pointers[static_cast<size_t>(id)];
    p.data.pointerId = id;
    return &p;
}

void EventSystem::Process(const std::vector<InputEvent>& events) {
    using T = InputEvent::Type;
    for (const InputEvent& e : events) {
        // Checked before each event because a handler may have turned this system off; the
        // remaining events are then dropped.
        if (!IsActiveAndEnabled()) return;
        switch (e.type) {
        case T::PointerDown:
            // A second down for a held pointer is ignored, as is an up or cancel for one that
            // isn't held. Moves count either way, since they also drive hovering.
            if (Pointer* p = PointerFor(e.pointerId); p && !p->down) Press(*p, e.position);
            break;
        case T::PointerMove:
            if (Pointer* p = PointerFor(e.pointerId)) Move(*p, e.position);
            break;
        case T::PointerUp:
        case T::PointerCancel:
            if (Pointer* p = PointerFor(e.pointerId); p && p->down) Release(*p, e.position, e.type == T::PointerCancel);
            break;
        case T::Text:
            ExecuteEvents::Execute<ITextInputHandler>(m_selected.Get(),
                                                      [&](ITextInputHandler& h) { h.OnTextInput(e.text); });
            break;
        case T::KeyDown:
            ExecuteEvents::Execute<ITextInputHandler>(m_selected.Get(),
                                                      [&](ITextInputHandler& h) { h.OnKeyDown(e.key); });
            break;
        default: break;
        }
    }
}

void EventSystem::Hover(PointerEventData& data, GameObject* target) {
    if (!target || !data.pointerEnter.Get()) {
        std::vector<Ref<GameObject>> left;
        // The list is moved out before the calls, so a handler that leads back into Hover finds it
        // empty and can't disturb this loop or send the exits twice.
        left.swap(data.hovered);
        for (auto it = left.begin(); it != left.end(); ++it)
            ExecuteEvents::Execute<IPointerExitHandler>(it->Get(),
                                                        [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        data.pointerEnter.Reset();
        if (!target) return;
    }
    if (data.pointerEnter.Get() == target) return;
    GameObject* old = data.pointerEnter.Get();
    // Objects from the common parent upward stay hovered and get neither call. Going from button A
    // to button B in panel P sends exit to A and enter to B, nothing to P. Going from P to its
    // child A only enters A.
    GameObject* common = CommonRoot(old, target);
    if (old) {
        for (Transform* t = old->transform(); t; t = t->parent()) {
            GameObject* go = t->gameObject();
            if (go == common) break;
            ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
            std::erase_if(data.hovered, [go](const Ref<GameObject>& r) { return !r || r.Get() == go; });
        }
    }
    // Changed between the two walks: exit handlers still see the old object here, enter handlers
    // the new one.
    data.pointerEnter = Ref<GameObject>(target);
    for (Transform* t = target->transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (go == common) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        if (!Holds(data.hovered, go)) data.hovered.emplace_back(go);
    }
}

void EventSystem::Press(Pointer& p, Vector2 position) {
    PointerEventData& d = p.data;
    d.delta = position - d.position;
    d.position = position;
    d.pointerCurrentRaycast = Hit(position);
    GameObject* over = d.pointerCurrentRaycast.gameObject;
    // Hovering is updated before the press, so an object touched without an earlier move gets its
    // enter before its down.
    Hover(d, over);
    p.down = true;
    d.used = false;
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    // Set again at each press, before the handlers; the down and potential-drag handlers get this
    // data by reference and can clear it to make the drag start on the first move.
    d.useDragThreshold = true;
    d.pressPosition = position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    // A press elsewhere than the selected object takes the selection away.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    // Done before the down handlers, so a selection made by one of them stands.
    SetSelectedGameObject(selectable);

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // An object that takes clicks but not presses still has to be remembered, or Release would
    // have nothing to click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const double now = Time::unscaledTime();
    if (pressed && pressed == d.pointerPress.Get() && now - d.clickTime < kDoubleClickSeconds)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = Ref<GameObject>(pressed);
    d.rawPointerPress = Ref<GameObject>(over);
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    d.pointerDrag = Ref<GameObject>(drag);
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(Pointer& p, Vector2 position) {
    PointerEventData& d = p.data;
    d.delta = position - d.position;
    d.position = position;
    d.pointerCurrentRaycast = Hit(position);
    Hover(d, d.pointerCurrentRaycast.gameObject);
    if (!p.down) return;
    GameObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    if (!d.dragging) {
        const float threshold = static_cast<float>(m_dragThreshold);
        // Squares are compared to avoid a root. With a threshold of 10, a move of (6, 7) gives 85
        // and waits, while (6, 8) gives 100 and starts the drag.
        if (d.useDragThreshold && (d.pressPosition - position).SqrMagnitude() < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        d.eligibleForClick = false;
        // When a drag starts on a parent, such as a list around a button, the button gets its up
        // now and is forgotten, so Release doesn't send it another.
        if (GameObject* pressed = d.pointerPress.Get(); pressed && pressed != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.pointerPress.Reset();
            d.rawPointerPress.Reset();
        }
    }
    // Read again because the begin-drag and up handlers may have changed it. The move that starts
    // a drag also sends its first OnDrag.
    if (GameObject* still = d.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(Pointer& p, Vector2 position, bool cancel) {
    PointerEventData& d = p.data;
    // A cancelled pointer (the event system turned off, or going away) clicks nothing, so
    // nothing under it is looked up.
    GameObject* over = nullptr;
    if (!cancel) {
        // An up at a new position is handled as a move first, so a quick swipe with no move events
        // can still become a drag and lose its click.
        if (!(position == d.position))
            Move(p, position);
        else
            d.delta = {};
        d.pointerCurrentRaycast = Hit(position);
        over = d.pointerCurrentRaycast.gameObject;
    }
    if (GameObject* pressed = d.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // The click needs the pressed object to be the one that takes clicks under the release
        // point; the up handler just called may have destroyed it.
        if (!cancel && d.eligibleForClick && pressed == clickHandler && !pressed->IsDestroyed())
            ExecuteEvents::Execute<IPointerClickHandler>(pressed,
                                                         [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging) {
        // Drop comes before end drag, and the fields are cleared after both, so the drop handler
        // can still read what was dragged from pointerDrag.
        if (!cancel && over) ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(d); });
        if (GameObject* drag = d.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerDrag.Reset();
    d.dragging = false;
    p.down = false;
    // A finger lifted is no longer over anything; a mouse stays where it is.
    if (Engine* e = OwnerEngine(); e && e->Ui().input().touchSupported()) Hover(d, nullptr);
}

} // namespace engine
