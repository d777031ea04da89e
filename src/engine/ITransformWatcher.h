#pragma once

namespace engine {

// Told when a watched transform's world placement may have changed: its own local values, its
// parent, or any ancestor's placement. Called in the middle of the change, so a watcher only
// takes note and does its work later.
class ITransformWatcher {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~ITransformWatcher() = default;
    // A watcher that only needs to know that something changed since it last read the
    // placement can hold its notes: it then hears of the first change after it last read it
    // (and after it began watching), and of no further one until it calls HearNextChange.
    // An object moved several times in a step then costs its watcher one call.
    void HoldNotes(bool hold) {
        m_holdNotes = hold;
        m_told = false;
    }
    // The placement was read: the next change is told again.
    void HearNextChange() { m_told = false; }
    // The next change goes untold, as if told: for a watcher about to make a change whose
    // effect it settles itself right after.
    void SkipNextChange() { m_told = m_holdNotes; }

private:
    friend class Transform;
    bool m_holdNotes = false;
    bool m_told = false; // held, and told since it last caught up
};

} // namespace engine
