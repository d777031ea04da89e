#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Reactive {

// A subscription or running timer that can be ended. Copies share one state, so any copy
// ends it; ending runs the dispose action once. Letting a handle go does not end anything:
// what it names ends by Dispose, by its owner's destruction, or by finishing.
class Disposable {
public:
    struct State {
        bool disposed = false;
        std::function<void()> onDispose;
    };

    // An empty handle: nothing to dispose, reads as disposed.
    Disposable() = default;
    explicit Disposable(std::function<void()> onDispose)
        : m_state(std::make_shared<State>(State{false, std::move(onDispose)})) {}
    explicit Disposable(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    void Dispose() {
        if (!m_state || m_state->disposed) return;
        m_state->disposed = true;
        if (auto action = std::move(m_state->onDispose)) action();
    }
    // Disposed, finished (a one-shot timer that has fired, a completed subject), or empty.
    bool IsDisposed() const { return !m_state || m_state->disposed; }

private:
    std::shared_ptr<State> m_state;
};

// Several disposables ended together (a screen's subscriptions, for instance).
class CompositeDisposable {
public:
    void Add(Disposable d) {
        if (m_disposed)
            d.Dispose();
        else
            m_items.push_back(std::move(d));
    }
    void Dispose() {
        m_disposed = true;
        auto items = std::move(m_items);
        for (auto& d : items) d.Dispose();
    }
    // Ends the current ones and accepts new ones again.
    void Clear() {
        auto items = std::move(m_items);
        for (auto& d : items) d.Dispose();
    }
    bool IsDisposed() const { return m_disposed; }

private:
    std::vector<Disposable> m_items;
    bool m_disposed = false;
};

} // namespace Reactive
