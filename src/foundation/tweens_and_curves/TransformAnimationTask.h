#pragma once
#include <functional>
#include <memory>

#include "engine/AnimationCurve.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "foundation/tweens_and_curves/Easing.h"
#include "foundation/state_and_time/TimeUtil.h"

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

    // Which axes a channel may change.
    struct Axis {
        bool x = true, y = true, z = true;
        bool All() const { return x && y && z; }
    };
    // A channel's axis mask. A task copied from a preset shares the preset's mask object, so
    // setting it on either changes both; any other mask lives inside its channel, where each
    // tick reads it without following a pointer.
    class AxisMask {
    public:
        const Axis& Get() const { return m_shared ? *m_shared : m_own; }
        void Set(Axis axis) { (m_shared ? *m_shared : m_own) = axis; }
        // Makes the mask shared (once) and gives the shared object to a copy.
        std::shared_ptr<Axis> Share() const {
            if (!m_shared) m_shared = std::make_shared<Axis>(m_own);
            return m_shared;
        }
        void Adopt(std::shared_ptr<Axis> shared) { m_shared = std::move(shared); }

    private:
        Axis m_own;
        mutable std::shared_ptr<Axis> m_shared;
    };
    // Channel fields that every tick reads come first.
    struct Translation {
        AxisMask axis;
        engine::Vector3 start, target;
        Easing::Function easing = Easing::Function::LINEAR;
        TranslationAlgorithm algorithm = TranslationAlgorithm::LINEAR;
        bool local = false;
        engine::Vector3 cp0, cp1, cp2;
    };
    struct TranslationAnchoredPosition {
        engine::Vector2 start, target;
        Easing::Function easing = Easing::Function::LINEAR;
        TranslationAlgorithm algorithm = TranslationAlgorithm::LINEAR;
    };
    struct Rotation {
        AxisMask axis;
        engine::Quaternion start, target;
        engine::Vector3 rotateBy;
        Easing::Function easing = Easing::Function::LINEAR;
        bool local = false;
        bool lazy = true;
    };
    struct Scaling {
        AxisMask axis;
        engine::Vector3 start, target;
        Easing::Function easing = Easing::Function::LINEAR;
        bool local = true;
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

    // The channels set up so far, or null.
    const Translation* translation() const { return m_hasTranslation ? &m_translation : nullptr; }
    const TranslationAnchoredPosition* translationAnchoredPosition() const {
        return m_hasAnchored ? &m_translationAnchoredPosition : nullptr;
    }
    const Rotation* rotation() const { return m_hasRotation ? &m_rotation : nullptr; }
    const Scaling* scaling() const { return m_hasScaling ? &m_scaling : nullptr; }

    // Advances the task by one step of its clock; called by the queue, which names a transform
    // that it knows to be alive (its own), so that the common case needs no liveness check.
    void apply(const engine::Transform* knownAlive = nullptr);

private:
    bool CanModify() const;
    void ReadStarts(engine::Transform* tm);
    float Eased(float progress, Easing::Function easing) const;
    engine::Transform* LiveTransform() const { return m_transform.Get(); }
    void ApplyTranslation(engine::Transform* tm, float progress);
    void ApplyAnchoredTranslation(float progress);
    void ApplyRotation(engine::Transform* tm, float progress);
    void ApplyScaling(engine::Transform* tm, float progress);
    TransformAnimationTask& SetTranslation(TranslationAlgorithm algorithm, engine::Vector3 target, bool locally,
                                           Easing::Function easing, engine::Vector3 cp0 = {}, engine::Vector3 cp1 = {},
                                           engine::Vector3 cp2 = {});
    static void CopyMask(AxisMask& to, const AxisMask& from) { to.Adopt(from.Share()); }

    // Read by every tick: kept together at the front, the most used channels next.
    float m_timer = 0;
    float m_duration = 0;
    float m_delay = 0;
    DeltaTimeType m_dtType = DeltaTimeType::DELTA_TIME;
    engine::Transform* m_transformPtr = nullptr;
    std::shared_ptr<engine::AnimationCurve> m_animation;
    bool m_hasTranslation = false;
    bool m_hasAnchored = false;
    bool m_hasRotation = false;
    bool m_hasScaling = false;
    Translation m_translation;
    Scaling m_scaling;
    Rotation m_rotation;
    TranslationAnchoredPosition m_translationAnchoredPosition;
    engine::Ref<engine::Transform> m_transform;
    engine::Ref<engine::RectTransform> m_rectTransform;
    Callback m_startCallback;
    Callback m_endCallback;
    CancelAction m_cancelCallback;
};

} // namespace App
