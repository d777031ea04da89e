#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "gamedata/master/skills/ProjectileId.h"

namespace GameLogic {

// The projectiles, filled from the built-in data asset "DataAssets/Projectiles", never from the
// server or the master cache.
struct ProjectileDefs {
    struct Data {
        GameLogic::ProjectileId ProjectileId{};
        // Radius of the collision sphere.
        float Radius = 0.0f;
        float Speed = 0.0f;
        // Seconds before it disappears.
        float MaxLifetime = 0.0f;
        bool DestroyAfterContact = false;
        bool RequireGroundTouch = false;
        bool UsesGravity = false;
        float GravityFactor = 0.0f;
        bool CollideWithGround = false;
        float StartSizeMultiplier = 0.0f;
        // Particle effects in flight, on contact and on appearing.
        std::string ProjectileParticleEffect;
        std::string OnCollidedParticleEffect;
        std::string OnSpawnedParticleEffect;

        GameLogic::ProjectileId GetPrimaryKey() const { return ProjectileId; }
        // The particle-effect names, which the dungeon view parses to its ParticleEffectType (an empty
        // name stands for its first member).
        const std::string& GetProjectileParticleEffectType() const { return ProjectileParticleEffect; }
        const std::string& GetOnCollidedParticleEffectType() const { return OnCollidedParticleEffect; }
        const std::string& GetOnSpawnedParticleEffectType() const { return OnSpawnedParticleEffect; }
    };
};

BOOST_DESCRIBE_STRUCT(ProjectileDefs::Data, (),
                      (ProjectileId, Radius, Speed, MaxLifetime, DestroyAfterContact, RequireGroundTouch, UsesGravity,
                       GravityFactor, CollideWithGround, StartSizeMultiplier, ProjectileParticleEffect,
                       OnCollidedParticleEffect, OnSpawnedParticleEffect))

class Projectile final : public ProjectileDefs,
                         public AbstractMaster<Projectile, ProjectileDefs::Data, GameLogic::ProjectileId> {
public:
    static constexpr std::string_view CLASS_NAME = "Projectile";

    static constexpr std::string_view ASSET_PATH = "DataAssets/Projectiles";

    // Replaces the rows with those of the data asset; a missing or unreadable asset leaves the
    // table empty, with a log line.
    void Init() override;
    // The table has no cache file: loading runs Init.
    bool LoadLocalData() override;
    bool LoadLocalData(App::ILocalFileSystem& files);
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::Projectile, GameLogic::ProjectileDefs::Data, GameLogic::ProjectileId);
