#pragma once
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/systems/DestructiblePhysicsBody.h"
#include "foundation/pools/IPoolable.h"
#include "gamedata/master/skills/SkillType.h"
#include "gameplay/records/DungeonBoostType.h"
#include "gameplay/systems/IDungeonBoost.h"
#include "simulation/boosts/DungeonBoostActivationType.h"
#include "simulation/boosts/DungeonBoostTemplateType.h"
#include "simulation/boosts/PerkType.h"

namespace engine {
class Transform;
} // namespace engine

namespace GameLogic {

// A breakable box of the room, pooled. Hits on its destructible body open it (up to
// NumActivationsMax times); once flagged it goes back to its pool as soon as the room view
// (PlayerView::Binder::RoomView) no longer shows it, at once without a room view.
class DungeonBoost final : public engine::Component, public IDungeonBoost, public IPoolable {
public:
    struct DungeonBoostProperties {
        DungeonBoostActivationType ActivationType = DungeonBoostActivationType::None;
        PerkType BuffPerkType = PerkType::NONE;
        bool DoDestroyOnActivation = true;
        int NumActivationsMax = 1;
        // Of the trigger sphere.
        float Radius = 0.5f;
        std::optional<std::string> ShopEntryId;
        DungeonBoostType Type = DungeonBoostType::None;
    };

    PlayerView::DungeonBoostTemplateType TemplateType = PlayerView::DungeonBoostTemplateType::None;

    engine::Transform* Transform() const { return transform(); }
    engine::SphereCollider* SphereCollider() const { return m_sphereCollider.Get(); }
    GameLogic::DestructiblePhysicsBody* DestructiblePhysicsBody() const { return m_destructiblePhysicsBody.Get(); }
    const DungeonBoostProperties& Properties() const { return m_properties; }
    void SetProperties(const DungeonBoostProperties& properties) { m_properties = properties; }
    int NumActivations() const { return m_numActivations; }
    bool DestroyWhenOffscreen() const { return m_destroyWhenOffscreen; }

    bool DoDestroyOnActivation() const override { return m_properties.DoDestroyOnActivation; }
    int NumActivationsMax() const { return m_properties.NumActivationsMax; }

    // Tags the box, puts it at the point with the properties, arms its trigger sphere and adds
    // it to the active room's boxes.
    void initialize(engine::Vector3 spawnWorldPt, const DungeonBoostProperties& props);
    // Counts one activation and runs the activation command, while fewer than the maximum.
    void activate(SkillType fromSkill);
    // DungeonBoostPreDestroy, out of the room's boxes, back to the pool; once per spawn.
    void destroy() override;
    void flagForOffscreenDestroy() { m_destroyWhenOffscreen = true; }
    void cleanUpForReuse() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void onHit(SkillType fromSkill);
    void leaveRoom();

    engine::Ref<engine::SphereCollider> m_sphereCollider;
    engine::Ref<GameLogic::DestructiblePhysicsBody> m_destructiblePhysicsBody;
    DungeonBoostProperties m_properties;
    bool m_destroyWhenOffscreen = false;
    int m_numActivations = 0;
    bool m_spawned = false;
};

} // namespace GameLogic
