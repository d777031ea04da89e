/*
 * Holds a list of entries, each pairing an event type with a callback, and funnels every pointer
 * handler into one Run that scans the list for that type. Entries may share a type; they then run
 * in list order.
 */
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/widgets/UiEvent.h"

namespace engine {

// Calls the callbacks of its entries when their pointer event reaches its object.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    enum class EventTriggerType {
        PointerEnter,
        PointerExit,
        PointerDown,
        PointerUp,
        PointerClick,
        Drag,
        Drop,
        InitializePotentialDrag,
        BeginDrag,
        EndDrag,
    };
    // An entry put into the list without setting its type answers to clicks.
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UiEvent<PointerEventData&> callback;
    };

    // The list can be edited directly. Growing it may move the entries, so don't keep a reference
    // returned by Add across a later addition.
    std::vector<Entry>& triggers() { return m_triggers; }
    // A new entry for that event, to add callbacks to.
    Entry& Add(EventTriggerType type);

    // Each handler only names its type, so a further event needs an enum value, a handler
    // interface and a forwarder.
    void OnPointerEnter(PointerEventData& d) override { Run(EventTriggerType::PointerEnter, d); }
    void OnPointerExit(PointerEventData& d) override { Run(EventTriggerType::PointerExit, d); }
    void OnPointerDown(PointerEventData& d) override { Run(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Run(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Run(EventTriggerType::PointerClick, d); }
    void OnInitializePotentialDrag(PointerEventData& d) override { Run(EventTriggerType::InitializePotentialDrag, d); }
    void OnBeginDrag(PointerEventData& d) override { Run(EventTriggerType::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Run(EventTriggerType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Run(EventTriggerType::EndDrag, d); }
    void OnDrop(PointerEventData& d) override { Run(EventTriggerType::Drop, d); }

private:
    // An event without a matching entry has no effect. The data goes by reference, so callbacks in
    // one run share the same object.
    void Run(EventTriggerType type, PointerEventData& data);
    std::vector<Entry> m_triggers;
};

} // namespace engine
