#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/AnimationCurve.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Easing.h"
#include "foundation/TimeUtil.h"

namespace App {

class TransformAnimation;

// One tween of a transform: a duration, a delay, the clock it runs on, an optional curve that
// replaces every channel's easing, and up to four channels (translation, anchored
// translation, rotation, scaling). Channels read their start from the transform when the
// task begins to move, so a queued task starts where the one before it left the object.
class TransformAnimationTask {
public:
    enum class TranslationAlgorithm : int {
        LINEAR = 0,
        CATMULL_ROM = 1,
        QUADRATIC_BEZIER = 2,
        CUBIC_BEZIER = 3,
        QUARTIC_BEZIER = 4,
    };

    // Which axes a channel may change; shared between a preset and the tasks copied from it.
    struct Axis {
        bool x = true, y = true, z = true;
    };
    struct Translation {
        std::shared_ptr<Axis> axis = std::make_shared<Axis>();
        engine::Vector3 start, target;
        bool local = false;
        Easing::Function easing = Easing::Function::LINEAR;
        TranslationAlgorithm algorithm = TranslationAlgorithm::LINEAR;
        engine::Vector3 cp0, cp1, cp2;
    };
    struct TranslationAnchoredPosition {
        engine::Vector2 start, target;
        Easing::Function easing = Easing::Function::LINEAR;
        TranslationAlgorithm algorithm = TranslationAlgorithm::LINEAR;
    };
    struct Rotation {
        std::shared_ptr<Axis> axis = std::make_shared<Axis>();
        engine::Quaternion start, target;
        engine::Vector3 rotateBy;
        bool local = false;
        Easing::Function easing = Easing::Function::LINEAR;
        bool lazy = true;
    };
    struct Scaling {
        std::shared_ptr<Axis> axis = std::make_shared<Axis>();
        engine::Vector3 start, target;
        bool local = true;
        Easing::Function easing = Easing::Function::LINEAR;
    };

    using Callback = std::function<void(TransformAnimation&)>;
    using CancelAction = std::function<void(int)>;
    using DeltaTimeType = TimeUtil::DeltaTimeType;

    TransformAnimationTask(engine::Transform* transform, float duration, float delay, DeltaTimeType dtType);
    // A new task for another transform with the preset's duration, delay and channels (axis
    // masks shared); starts are read from the new transform; curve and callbacks are not taken.
    TransformAnimationTask(engine::Transform* transform, const TransformAnimationTask& preset, DeltaTimeType dtType);

    // A task shaped by a curve, whose first key is snapped to 0 and last to 1 (the curve is
    // shared with the caller). Null when there is no curve or it has no key.
    static std::shared_ptr<TransformAnimationTask> WithCurve(engine::Transform* transform,
                                                             std::shared_ptr<engine::AnimationCurve> curve,
                                                             float duration, float delay, DeltaTimeType dtType);

    // Channel set-up; refused once the task has started.
    TransformAnimationTask& translate(engine::Vector3 target, bool locally, Easing::Function easing);
    TransformAnimationTask& translateWithCatmullRom(engine::Vector3 target, bool locally, engine::Vector3 p0Offset,
                                                    engine::Vector3 p1Offset, Easing::Function easing);
    TransformAnimationTask& translateWithQuadraticBezier(engine::Vector3 target, bool locally, engine::Vector3 cp1,
                                                         Easing::Function easing);
    TransformAnimationTask& translateWithCubicBezier(engine::Vector3 target, bool locally, engine::Vector3 cp1,
                                                     engine::Vector3 cp2, Easing::Function easing);
    TransformAnimationTask& translateWithQuarticBezier(engine::Vector3 target, bool locally, engine::Vector3 cp1,
                                                       engine::Vector3 cp2, engine::Vector3 cp3,
                                                       Easing::Function easing);
    TransformAnimationTask& translateToAnchoredPos(engine::Vector2 target, Easing::Function easing);
    TransformAnimationTask& rotate(engine::Quaternion target, bool locally, Easing::Function easing);
    TransformAnimationTask& rotate(engine::Vector3 rotateBy, bool locally, Easing::Function easing);
    TransformAnimationTask& scale(engine::Vector3 target, bool locally, Easing::Function easing);

    void setTranslationAxises(bool x, bool y, bool z);
    void setRotationAxises(bool x, bool y, bool z);
    void setScalingAxises(bool x, bool y, bool z);

    // Rewinds the timer (a used-up delay stays used up).
    void reset();
    void reset(float duration, float delay, Easing::Function easing);

    float Progress() const { return m_timer / m_duration; }
    bool Completed() const { return m_timer == m_duration; }
    float Duration() const { return m_duration; }
    float Delay() const { return m_delay; }
    float Timer() const { return m_timer; }
    engine::Vector3 TargetPosition() const;
    engine::Vector2 TargetAnchoredPosition() const;
    engine::Quaternion TargetRotation() const;
    engine::Vector3 TargetScale() const;

    const Callback& StartCallback() const { return m_startCallback; }
    void SetStartCallback(Callback c) { m_startCallback = std::move(c); }
    const Callback& EndCallback() const { return m_endCallback; }
    void SetEndCallback(Callback c) { m_endCallback = std::move(c); }
    const CancelAction& CancelCallback() const { return m_cancelCallback; }
    void SetCancelCallback(CancelAction c) { m_cancelCallback = std::move(c); }

    const std::optional<Translation>& translation() const { return m_translation; }
    const std::optional<TranslationAnchoredPosition>& translationAnchoredPosition() const {
        return m_translationAnchoredPosition;
    }
    const std::optional<Rotation>& rotation() const { return m_rotation; }
    const std::optional<Scaling>& scaling() const { return m_scaling; }

    // Advances the task by one step of its clock; called by the queue.
    void apply();

private:
    bool CanModify() const;
    void ReadStarts();
    float Eased(float progress, Easing::Function easing) const;
    // The transform while it lives; checked without taking a strong reference, as apply runs
    // for every animated object each frame.
    engine::Transform* LiveTransform() const {
        return m_transform.Weak().expired() || m_transformPtr->IsDestroyed() ? nullptr : m_transformPtr;
    }
    void ApplyTranslation(engine::Transform* tm, float progress);
    void ApplyAnchoredTranslation(float progress);
    void ApplyRotation(engine::Transform* tm, float progress);
    void ApplyScaling(engine::Transform* tm, float progress);
    TransformAnimationTask& SetTranslation(TranslationAlgorithm algorithm, engine::Vector3 target, bool locally,
                                           Easing::Function easing, engine::Vector3 cp0 = {},
                                           engine::Vector3 cp1 = {}, engine::Vector3 cp2 = {});

    // Read by every tick; kept together.
    float m_timer = 0;
    float m_duration = 0;
    float m_delay = 0;
    DeltaTimeType m_dtType = DeltaTimeType::DELTA_TIME;
    engine::Transform* m_transformPtr = nullptr;
    engine::Ref<engine::Transform> m_transform;
    engine::Ref<engine::RectTransform> m_rectTransform;
    Callback m_startCallback;
    Callback m_endCallback;
    CancelAction m_cancelCallback;
    std::shared_ptr<engine::AnimationCurve> m_animation;
    std::optional<Translation> m_translation;
    std::optional<TranslationAnchoredPosition> m_translationAnchoredPosition;
    std::optional<Rotation> m_rotation;
    std::optional<Scaling> m_scaling;
};

} // namespace App
