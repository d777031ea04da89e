#include "foundation/TransformAnimation.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace App {

void TransformAnimation::Awake() {
    m_ownTm = transform();
    m_tm = m_ownTm;
    m_rectTm = gameObject()->GetComponent<engine::RectTransform>();
}

engine::Transform* TransformAnimation::Tm() const {
    if (engine::Transform* t = m_tm.Get()) return t;
    return transform();
}

int TransformAnimation::addTask(std::shared_ptr<Task> task) {
    if (!task) {
        engine::Log::Error("TransformAnimation.addTask without a task");
        return 0;
    }
    const int id = ++m_lastId;
    m_queue.push_back(Entry{id, std::move(task)});
    return id;
}

TransformAnimation::Entry* TransformAnimation::Find(int id) {
    auto it = std::lower_bound(m_queue.begin(), m_queue.end(), id, [](const Entry& e, int v) { return e.id < v; });
    return it != m_queue.end() && it->id == id && it->task ? &*it : nullptr;
}

void TransformAnimation::stopTask(int id) {
    Entry* e = Find(id);
    if (!e) return;
    const std::shared_ptr<Task> task = e->task;
    if (task->CancelCallback()) task->CancelCallback()(id);
    e = Find(id);  // the callback may have changed the queue
    if (e && e->task == task) {
        e->task.reset();
        if (id == m_headId) m_head = nullptr;
    }
}

void TransformAnimation::stopTask(const Task* task) {
    if (!task) return;
    for (const Entry& e : m_queue) {
        if (e.task.get() == task) {
            stopTask(e.id);
            return;
        }
    }
}

void TransformAnimation::stopAll() {
    const std::vector<Entry> queued = m_queue;
    for (const Entry& e : queued)
        if (e.task && e.task->CancelCallback()) e.task->CancelCallback()(e.id);
    m_queue.clear();
    m_head = nullptr;
}

TransformAnimation::Entry* TransformAnimation::Head() {
    auto stale = std::find_if(m_queue.begin(), m_queue.end(), [](const Entry& e) { return e.task != nullptr; });
    if (stale != m_queue.begin()) m_queue.erase(m_queue.begin(), stale);
    if (m_queue.empty()) return nullptr;
    m_headId = m_queue.front().id;
    m_head = m_queue.front().task.get();
    return &m_queue.front();
}

std::shared_ptr<TransformAnimationTask> TransformAnimation::activeOrNextAnimationTask() {
    Entry* head = Head();
    return head ? head->task : nullptr;
}

void TransformAnimation::tick() {
    if (m_paused) return;
    if (!m_head && !Head()) return;
    Task* task = m_head;
    const int id = m_headId;
    const float before = task->Progress();
    task->apply(m_ownTm);
    const bool started = before == 0.0f && task->Progress() > 0.0f && task->StartCallback();
    if (!started && task->Timer() != task->Duration()) return;
    // Callbacks may stop or add tasks; the task is held until they have run.
    const std::shared_ptr<Task> keep = Find(id)->task;
    if (started) {
        task->StartCallback()(*this);
        // A task that its own start callback stopped was cancelled, and does not also end.
        if (!Find(id)) return;
    }
    if (task->Timer() != task->Duration()) return;
    if (!m_queue.empty() && m_queue.front().id == id) {
        m_queue.erase(m_queue.begin());
        m_head = nullptr;
    }
    if (task->EndCallback()) task->EndCallback()(*this);
}

void TransformAnimation::Update() {
    if (!m_useFixedStep) tick();
}

void TransformAnimation::FixedUpdate() {
    if (m_useFixedStep) tick();
}

void TransformAnimation::OnDisable() {
    m_paused = false;
    stopAll();
}

} // namespace App
