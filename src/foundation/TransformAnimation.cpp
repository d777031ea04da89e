#include "foundation/TransformAnimation.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace App {

void TransformAnimation::Awake() {
    m_tm = transform();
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
    m_tasks.emplace(id, std::move(task));
    m_queue.push_back(id);
    return id;
}

void TransformAnimation::stopTask(int id) {
    auto it = m_tasks.find(id);
    if (it == m_tasks.end()) return;
    const std::shared_ptr<Task> task = it->second;
    if (task->CancelCallback()) task->CancelCallback()(id);
    it = m_tasks.find(id);
    if (it != m_tasks.end() && it->second == task) m_tasks.erase(it);
}

void TransformAnimation::stopTask(const Task* task) {
    if (!task) return;
    for (const auto& [id, stored] : m_tasks) {
        if (stored.get() == task) {
            stopTask(id);
            return;
        }
    }
}

void TransformAnimation::stopAll() {
    std::vector<std::pair<int, std::shared_ptr<Task>>> tasks(m_tasks.begin(), m_tasks.end());
    for (const auto& [id, task] : tasks)
        if (task->CancelCallback()) task->CancelCallback()(id);
    m_tasks.clear();
    m_queue.clear();
}

std::shared_ptr<TransformAnimationTask> TransformAnimation::Head() {
    while (!m_queue.empty()) {
        auto it = m_tasks.find(m_queue.front());
        if (it != m_tasks.end()) return it->second;
        m_queue.pop_front();
    }
    return nullptr;
}

std::shared_ptr<TransformAnimationTask> TransformAnimation::activeOrNextAnimationTask() { return Head(); }

void TransformAnimation::tick() {
    if (m_paused) return;
    const std::shared_ptr<Task> task = Head();
    if (!task) return;
    const int id = m_queue.front();
    const float before = task->Progress();
    task->apply();
    if (before == 0.0f && task->Progress() > 0.0f && task->StartCallback()) task->StartCallback()(*this);
    if (task->Timer() == task->Duration()) {
        auto it = m_tasks.find(id);
        if (it != m_tasks.end() && it->second == task) m_tasks.erase(it);
        if (!m_queue.empty() && m_queue.front() == id) m_queue.pop_front();
        if (task->EndCallback()) task->EndCallback()(*this);
    }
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
