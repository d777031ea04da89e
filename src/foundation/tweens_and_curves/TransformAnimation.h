#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "foundation/tweens_and_curves/TransformAnimationTask.h"

namespace App {

// A first-in-first-out queue of transform tweens on a scene object: only the head task runs;
// when it completes, the next one starts on the next tick. Ticks once per frame, or once per
// fixed step with UseFixedStep. Disabling the component cancels every task.
class TransformAnimation : public engine::Component {
public:
    using Task = TransformAnimationTask;

    // The id of the queued task (ids count up from 1); 0 for no task.
    int addTask(std::shared_ptr<Task> task);
    // Cancels a stored task (its cancel callback runs); its id leaves the queue when it
    // reaches the head.
    void stopTask(int id);
    void stopTask(const Task* task);
    void stopAll();
    void pause() { m_paused = true; }
    void play() { m_paused = false; }
    bool Paused() const { return m_paused; }
    // Also counts ids of stopped tasks not yet dropped.
    bool HasTasks() const { return !m_queue.empty(); }
    std::shared_ptr<Task> activeOrNextAnimationTask();

    bool UseFixedStep() const { return m_useFixedStep; }
    void SetUseFixedStep(bool useFixedStep) { m_useFixedStep = useFixedStep; }
    engine::Transform* Tm() const;
    void SetTm(engine::Transform* tm) { m_tm = tm; }
    engine::RectTransform* RectTm() const { return m_rectTm.Get(); }
    void SetRectTm(engine::RectTransform* rect) { m_rectTm = rect; }

    void tick();

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    struct Entry {
        int id;
        std::shared_ptr<Task> task;
    };
    // Finds the head task (dropping the ids of stopped tasks) and remembers it; false when
    // the queue is empty.
    bool FindHead();
    std::vector<Entry>::iterator Find(int id);

    // Read by every tick: kept at the front. The head task is remembered until the queue
    // changes at its front, so that a tick looks into neither container.
    bool m_paused = false;
    bool m_useFixedStep = false;
    int m_headId = 0;
    Task* m_head = nullptr;
    engine::Transform* m_ownTm = nullptr; // this object's transform, alive as long as this component
    // The stored tasks by id, in id order (a flat map: queues hold a few tasks).
    std::vector<Entry> m_tasks;
    // The queued ids, first in first out; a stopped task's id stays until it reaches the head.
    // Ids only grow and every stored task is queued, so the head is the first stored task.
    std::vector<int> m_queue;
    int m_lastId = 0;
    engine::Ref<engine::Transform> m_tm;
    engine::Ref<engine::RectTransform> m_rectTm;
};

} // namespace App
