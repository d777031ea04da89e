#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;
class Transform;

// The fading ribbon behind a swung weapon. Headless it is an emitting flag and a fade: the
// window draws a short polyline behind the object while `Alpha` is above 0. Its mesh lives in
// an object of its own under the mesh root given at set-up, so it stays in world space.
class WeaponTrail final : public Component {
public:
    // Makes the mesh object under the root (the object's parent when none is given).
    void Setup(Transform* meshRoot = nullptr);
    GameObject* meshObject() const { return m_mesh.Get(); }
    void DestroyMesh();

    // Starts emitting at full strength (and activates the object when it is inactive).
    void Activate();
    // Stops at once: nothing is drawn any more.
    void Deactivate();
    // Stops emitting and fades what is drawn out over the seconds of scaled time; at the end
    // the trail is deactivated. 0 or less stops at once.
    void StopSmoothly(float seconds);
    // Forgets the fade and the emitting state.
    void Reset();

    bool active() const { return m_emitting || m_fadeLeft > 0; }
    bool emitting() const { return m_emitting; }
    // 1 while emitting, falling to 0 over a smooth stop.
    float alpha() const;

protected:
    void Update() override;
    void OnDestroy() override { DestroyMesh(); }

private:
    Ref<GameObject> m_mesh;
    bool m_emitting = false;
    float m_fadeLeft = 0;
    float m_fadeTotal = 0;
};

} // namespace engine
