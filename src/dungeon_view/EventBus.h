/*
 * Keeps handlers in a list with numeric ids and calls them in subscription order when a flight to
 * the HUD starts.
 */
#pragma once
#include <utility>
#include <vector>

#include "dungeon_view/IEventBus.h"

namespace PlayerView {

class EventBus final : public IEventBus {
public:
    int SubscribeOnFlyToHudStarted(Events::FlyToHudStarted handler) override {
        // Ids start at 1 and are not reused: after 1 and 2, removing 1 and subscribing again gives
        // 3.
        m_onFlyToHudStarted.emplace_back(++m_lastId, std::move(handler));
        return m_lastId;
    }
    void UnsubscribeOnFlyToHudStarted(int id) override {
        std::erase_if(m_onFlyToHudStarted, [id](const auto& entry) { return entry.first == id; });
    }
    void FlyToHudStarted(engine::Vector2 sourceScreenPos) override {
        // A copy: a handler may unsubscribe while being called.
        const auto handlers = m_onFlyToHudStarted;
        // A handler removed during this loop is still called this time; one added waits for the
        // next event.
        for (const auto& [id, handler] : handlers)
            if (handler) handler(sourceScreenPos);
    }

    // The subscription list, in subscription order.
    const std::vector<std::pair<int, Events::FlyToHudStarted>>& OnFlyToHudStarted() const {
        return m_onFlyToHudStarted;
    }

private:
    std::vector<std::pair<int, Events::FlyToHudStarted>> m_onFlyToHudStarted;
    int m_lastId = 0;
};

} // namespace PlayerView
