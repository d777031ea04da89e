#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/core/RectTransform.h"

namespace AppPlayerView {

// A recycling list on a scroll view's content: a fixed set of item views placed end to end;
// as the content scrolls past one item's extent, the view that left one end moves to the
// other and is refilled through onUpdateItem with the data item it now shows.
class InfiniteScroll : public engine::Component {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };

    // The handlers of the item update: (data item index, item view). Raised without copying
    // the handler list, so a frame that recycles views allocates nothing; a handler added
    // while it is raised hears from the next raise.
    class ItemEvent {
    public:
        using Handler = std::function<void(int, engine::RectTransform*)>;
        uint64_t Subscribe(Handler h);
        void Unsubscribe(uint64_t id);
        void Invoke(int index, engine::RectTransform* item);

    private:
        struct Entry {
            uint64_t id; // 0 once unsubscribed
            Handler handler;
        };
        void Settle();
        size_t Live() const;
        std::vector<Entry> m_handlers;
        std::vector<Entry> m_pending; // added while raised
        uint64_t m_lastId = 0;
        int m_raising = 0;
    };

    Direction direction = Direction::Vertical;
    int instantateItemCount = 9;
    ItemEvent onUpdateItem;

    void SetItemPrototype(engine::GameObject* prototype);
    void SetItemPrototype(engine::RectTransform* prototype) { itemPrototype = prototype; }
    // Takes the children as the item views, in sibling order, and places them from 0.
    void SetupScroll();
    // Forgets the views and destroys every child.
    void Clear();
    Direction GetDirection() const { return direction; }

    // The item extent along the axis, from the prototype's size, taken once; 0 or less
    // without a usable prototype.
    float ItemScale();
    int CurrentItemNo() const { return currentItemNo; }
    float DiffPreFramePosition() const { return diffPreFramePosition; }
    // The views in display order (the first shows data item CurrentItemNo()).
    engine::RectTransform* ItemAt(int i) const;
    int ItemCount() const { return static_cast<int>(itemList.size()); }

protected:
    void Update() override;

private:
    float Offset() const;
    void Place(engine::RectTransform* item, int index);
    engine::RectTransform* Content() const;

    engine::Ref<engine::RectTransform> itemPrototype;
    float _itemScale = -1;
    // A ring: itemList[(m_head + i) % size] is the i-th view in display order, so moving a
    // view from one end to the other moves only the head.
    std::vector<engine::Ref<engine::RectTransform>> itemList;
    size_t m_head = 0;
    float diffPreFramePosition = 0;
    int currentItemNo = 0;
    bool m_warnedNoExtent = false;
};

} // namespace AppPlayerView
