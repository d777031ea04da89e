/*
 * Shows an endless run of data items with a fixed ring of views. SetupScroll must come first: it
 * measures the item extent, places the children and fills them through the setup components beside
 * the list. From then on Update compares the content's offset with the last recycled position and
 * moves views from one end to the other, raising onUpdateItem for each. Clear empties the ring,
 * which leaves Update idle until the next SetupScroll.
 */
#include "ui/scroll/InfiniteScroll.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/scroll/IInfiniteScrollSetup.h"

namespace AppPlayerView {

// Ids start at 1, which leaves 0 free to mark a removed entry. During a raise the entry goes to
// m_pending, because growing m_handlers would invalidate Invoke's loop.
uint64_t InfiniteScroll::ItemEvent::Subscribe(Handler h) {
    (m_raising > 0 ? m_pending : m_handlers).push_back({++m_lastId, std::move(h)});
    return m_lastId;
}

// Only marks the entry while a raise is running: erasing it would disturb Invoke's loop and could
// destroy the handler that is executing. A marked handler not yet reached is skipped in that same
// raise.
void InfiniteScroll::ItemEvent::Unsubscribe(uint64_t id) {
    for (auto* list : {&m_handlers, &m_pending})
        for (auto& e : *list)
            if (e.id == id) e.id = 0;
    if (m_raising == 0) Settle();
}

void InfiniteScroll::ItemEvent::Settle() {
    std::erase_if(m_handlers, [](const Entry& e) { return e.id == 0; });
    // An entry added and removed within one raise is dropped here without ever being called.
    for (auto& e : m_pending)
        if (e.id != 0) m_handlers.push_back(std::move(e));
    m_pending.clear();
}

void InfiniteScroll::ItemEvent::Invoke(int index, engine::RectTransform* item) {
    ++m_raising;
    // The list does not change while it is raised (additions wait in m_pending).
    for (const Entry& e : m_handlers)
        if (e.id != 0 && e.handler) e.handler(index, item);
    // Handlers may raise the event again, so only the outermost raise settles. A size above Live()
    // means an entry was removed meanwhile, such as 3 stored and 2 live.
    if (--m_raising == 0 && (!m_pending.empty() || m_handlers.size() != Live())) Settle();
}

size_t InfiniteScroll::ItemEvent::Live() const {
    size_t n = 0;
    for (const Entry& e : m_handlers) n += e.id != 0;
    return n;
}

void InfiniteScroll::SetItemPrototype(engine::GameObject* prototype) {
    itemPrototype = prototype ? prototype->GetComponent<engine::RectTransform>() : nullptr;
    // A negative extent means not yet measured, so the next ItemScale() reads the new prototype.
    _itemScale = -1;
}

float InfiniteScroll::ItemScale() {
    if (_itemScale < 0) {
        engine::RectTransform* proto = itemPrototype.Get();
        // Not cached, so a prototype set later is still measured. A measured 0, by contrast, is
        // kept.
        if (!proto) return 0;
        const engine::Rect r = proto->rect();
        _itemScale = direction == Direction::Horizontal ? r.width : r.height;
    }
    return _itemScale;
}

engine::RectTransform* InfiniteScroll::Content() const { return gameObject()->GetComponent<engine::RectTransform>(); }

float InfiniteScroll::Offset() const {
    engine::RectTransform* content = Content();
    if (!content) return 0;
    const engine::Vector2 p = content->anchoredPosition();
    // y is negated so that scrolling forward lowers the offset on either axis, as Update expects.
    return direction == Direction::Horizontal ? p.x : -p.y;
}

// Uses the cached extent directly, so ItemScale() must have run. With an extent of 100, index 3
// lies at x = 300 or y = -300; the other coordinate is kept.
void InfiniteScroll::Place(engine::RectTransform* item, int index) {
    if (!item) return;
    engine::Vector2 p = item->anchoredPosition();
    const float along = _itemScale * static_cast<float>(index);
    if (direction == Direction::Horizontal)
        p.x = along;
    else
        p.y = -along;
    item->SetAnchoredPosition(p);
}

engine::RectTransform* InfiniteScroll::ItemAt(int i) const {
    if (i < 0 || i >= ItemCount()) return nullptr;
    // With 5 views and the head at 3, i = 3 gives slot (3 + 3) % 5 = 1.
    return itemList[(m_head + static_cast<size_t>(i)) % itemList.size()].Get();
}

void InfiniteScroll::SetupScroll() {
    const std::vector<IInfiniteScrollSetup*> setups = gameObject()->GetComponents<IInfiniteScrollSetup>();
    if (transform()->parent())
        if (auto* scroll = transform()->parent()->gameObject()->GetComponentInParent<engine::ScrollRect>()) {
            scroll->SetHorizontal(direction == Direction::Horizontal);
            scroll->SetVertical(direction == Direction::Vertical);
            scroll->SetContent(Content());
        }
    // Called for its side effect: it fills the cached extent that Place reads below.
    ItemScale();
    itemList.clear();
    m_head = 0;
    const std::vector<engine::Transform*> children = transform()->children();
    int i = 0;
    for (engine::Transform* child : children) {
        auto* item = child->gameObject()->GetComponent<engine::RectTransform>();
        // Children without a RectTransform take no index, so the views stay numbered without gaps.
        if (!item) continue;
        Place(item, i);
        itemList.emplace_back(item);
        child->gameObject()->SetActive(true);
        for (IInfiniteScrollSetup* s : setups) s->OnUpdateItem(i, item);
        ++i;
    }
    // The real number of views replaces the preset value; Update needs it to work out the index
    // that follows the last view.
    instantateItemCount = i;
    // Comes after the loop, so the setup components find every view placed and the count final.
    for (IInfiniteScrollSetup* s : setups) s->OnPostSetupItems();
}

void InfiniteScroll::Clear() {
    diffPreFramePosition = 0;
    currentItemNo = 0;
    itemList.clear();
    m_head = 0;
    const std::vector<engine::Transform*> children = transform()->children();
    for (engine::Transform* child : children) engine::GameObject::Destroy(child->gameObject());
}

void InfiniteScroll::Update() {
    if (itemList.empty()) return;
    const float s = ItemScale();
    if (s <= 0) {
        // Without an extent the recycling loops below would never end.
        if (!m_warnedNoExtent) {
            engine::Log::Warning("InfiniteScroll: no item prototype with a size; the list does not recycle");
            m_warnedNoExtent = true;
        }
        return;
    }
    const float p = Offset();
    const size_t n = itemList.size();
    // Forward. With extent 100, 5 views from item 0 and p = -250, two passes move views to items 5
    // and 6, leaving items 2 to 6 and a difference of -50. A while loop, since one frame can
    // scroll past several items.
    while (p - diffPreFramePosition < -s) {
        diffPreFramePosition -= s;
        engine::RectTransform* first = itemList[m_head].Get(); // becomes the last
        m_head = (m_head + 1) % n;
        // Taken before currentItemNo is raised: first item plus view count is the item just after
        // the last one.
        const int index = instantateItemCount + currentItemNo;
        Place(first, index);
        onUpdateItem.Invoke(index, first);
        ++currentItemNo;
    }
    // Backward, the mirror case. The first loop leaves a difference of at least -s and this one at
    // most 0, so neither undoes the other. Indices are not bounded here: an offset above 0 asks
    // for item -1, which handlers must expect.
    while (p - diffPreFramePosition > 0) {
        diffPreFramePosition += s;
        // Adding n first keeps the unsigned head from wrapping below 0: from 0 with 5 views it
        // becomes 4.
        m_head = (m_head + n - 1) % n;
        engine::RectTransform* last = itemList[m_head].Get(); // becomes the first
        --currentItemNo;
        Place(last, currentItemNo);
        onUpdateItem.Invoke(currentItemNo, last);
    }
}

} // namespace AppPlayerView
