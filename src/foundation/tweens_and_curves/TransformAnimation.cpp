/*
 * Plays queued transform tasks one after another. Tasks are stored by id beside a separate list of
 * queued ids, and a raw pointer caches the head between ticks. Each tick applies the head, then
 * runs its start and end callbacks. Because callbacks may add or stop tasks, the code looks
 * entries up again after running one instead of keeping iterators.
 */
#include "foundation/tweens_and_curves/TransformAnimation.h"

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
    // Ids only grow, so appending keeps m_tasks sorted, as the binary search in Find requires.
    const int id = ++m_lastId;
    m_tasks.push_back(Entry{id, std::move(task)});
    m_queue.push_back(id);
    return id;
}

std::vector<TransformAnimation::Entry>::iterator TransformAnimation::Find(int id) {
    auto it = std::lower_bound(m_tasks.begin(), m_tasks.end(), id, [](const Entry& e, int v) { return e.id < v; });
    return it != m_tasks.end() && it->id == id ? it : m_tasks.end();
}

void TransformAnimation::stopTask(int id) {
    auto it = Find(id);
    if (it == m_tasks.end()) return;
    // This copy keeps the task alive if its callback removes the entry.
    const std::shared_ptr<Task> task = it->task;
    if (task->CancelCallback()) task->CancelCallback()(id);
    it = Find(id); // the callback may have changed the tasks
    if (it == m_tasks.end() || it->task != task) return;
    m_tasks.erase(it);
    // The cached head is a raw pointer and would dangle once the entry is gone.
    if (id == m_headId) m_head = nullptr;
}

void TransformAnimation::stopTask(const Task* task) {
    if (!task) return;
    for (const Entry& e : m_tasks) {
        if (e.task.get() == task) {
            // Erasing invalidates the loop's iterator, so the method must return right after this.
            stopTask(e.id);
            return;
        }
    }
}

void TransformAnimation::stopAll() {
    // Iterates over a copy, since a cancel callback may change m_tasks.
    const std::vector<Entry> tasks = m_tasks;
    for (const Entry& e : tasks)
        if (e.task->CancelCallback()) e.task->CancelCallback()(e.id);
    m_tasks.clear();
    m_queue.clear();
    m_head = nullptr;
}

bool TransformAnimation::FindHead() {
    m_head = nullptr;
    while (!m_queue.empty()) {
        // After task 1 of 1, 2, 3 is stopped, the queue still starts with 1 but the tasks with 2;
        // 1 is dropped and 2 becomes the head.
        if (!m_tasks.empty() && m_tasks.front().id == m_queue.front()) {
            m_headId = m_tasks.front().id;
            m_head = m_tasks.front().task.get();
            return true;
        }
        m_queue.erase(m_queue.begin());
    }
    return false;
}

std::shared_ptr<TransformAnimationTask> TransformAnimation::activeOrNextAnimationTask() {
    return FindHead() ? m_tasks.front().task : nullptr;
}

void TransformAnimation::tick() {
    if (m_paused) return;
    if (!m_head && !FindHead()) return;
    Task* task = m_head;
    const int id = m_headId;
    const float before = task->Progress();
    task->apply(m_ownTm);
    const bool started = before == 0.0f && task->Progress() > 0.0f && task->StartCallback();
    // The exact comparison works because apply caps the timer at the duration.
    if (!started && task->Timer() != task->Duration()) return;
    // Callbacks may stop or add tasks; the task is held until they have run.
    const std::shared_ptr<Task> keep = Find(id)->task;
    if (started) {
        task->StartCallback()(*this);
        // A task that its own start callback stopped was cancelled, and does not also end.
        if (Find(id) == m_tasks.end()) return;
    }
    // Checked again because the start callback may have reset the task.
    if (task->Timer() != task->Duration()) return;
    // Removed before the end callback runs, so that callback already sees the queue without this
    // task.
    m_tasks.erase(Find(id));
    if (!m_queue.empty() && m_queue.front() == id) m_queue.erase(m_queue.begin());
    m_head = nullptr;
    if (task->EndCallback()) task->EndCallback()(*this);
}

void TransformAnimation::Update() {
    if (!m_useFixedStep) tick();
}

void TransformAnimation::FixedUpdate() {
    if (m_useFixedStep) tick();
}

void TransformAnimation::OnDisable() {
    // A pause does not outlast disabling; tasks added later run without a call to play.
    m_paused = false;
    stopAll();
}

} // namespace App
