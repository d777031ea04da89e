#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "foundation/tweens_and_curves/Tween.h"

namespace App {

// Values over time: each tween reads its start when its delay has passed and sets its value
// every frame until the end (see Tween for the options).
class ITweenService {
public:
    virtual ~ITweenService() = default;

    virtual Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) = 0;
    virtual Tween Vector(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                         engine::Vector3 to, float duration) = 0;
    virtual Tween Colour(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                         engine::Color to, float duration) = 0;
    // Transform tweens take the transform as their target.
    virtual Tween Move(engine::Transform* transform, engine::Vector3 to, float duration, bool local = true) = 0;
    virtual Tween Scale(engine::Transform* transform, engine::Vector3 to, float duration) = 0;

    // Each returns how many tweens it reached.
    virtual int KillTarget(const engine::Object* target, bool complete = false) = 0;
    virtual int KillTag(std::string_view tag, bool complete = false) = 0;
    virtual int KillAll(bool complete = false) = 0;
    virtual int PauseTarget(const engine::Object* target, bool paused) = 0;
    virtual int PauseTag(std::string_view tag, bool paused) = 0;
    // Tweens neither completed nor killed.
    virtual size_t ActiveCount() const = 0;
};

// The tween service of an engine: a component on a persistent object of its own, advancing
// its tweens in its per-frame update. Tweens made during that update take their first step in
// the next frame.
class TweenService final : public engine::Component, public ITweenService {
public:
    // The service of the current engine, made on first use (a persistent object).
    // Null without an engine.
    static TweenService* Instance();

    Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) override;
    Tween Vector(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                 engine::Vector3 to, float duration) override;
    Tween Colour(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, engine::Color to,
                 float duration) override;
    Tween Move(engine::Transform* transform, engine::Vector3 to, float duration, bool local = true) override;
    Tween Scale(engine::Transform* transform, engine::Vector3 to, float duration) override;

    int KillTarget(const engine::Object* target, bool complete = false) override;
    int KillTag(std::string_view tag, bool complete = false) override;
    int KillAll(bool complete = false) override;
    int PauseTarget(const engine::Object* target, bool paused) override;
    int PauseTag(std::string_view tag, bool paused) override;
    size_t ActiveCount() const override;

    // Advances every tween by its clock's step of the current frame; the frame does it.
    void Tick();
    // Kills (or completes) one tween; used by its handle.
    static void Finish(TweenState& tween, bool complete);

protected:
    void Update() override { Tick(); }
    void OnDestroy() override;

private:
    template <class T, class Lerp>
    Tween Add(std::function<T()> getter, std::function<void(T)> setter, T to, float duration, Lerp lerp);
    // Steps one tween; false once it has ended.
    static bool Step(TweenState& tween, float dt);
    template <class Pred> int ForEachLive(Pred&& pred, const std::function<void(TweenState&)>& action);

    std::vector<std::shared_ptr<TweenState>> m_tweens;
    std::vector<std::shared_ptr<TweenState>> m_added; // made while the tweens run
    bool m_ticking = false;
};

} // namespace App
