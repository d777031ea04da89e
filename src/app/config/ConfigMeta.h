#pragma once

namespace App {

// Progression settings: the retirement-boost target floor, the super-frenzy buff and the
// boost-box floors. Start-up registers one in App::Binder; the default content holds another.
class ConfigMeta {
public:
    int RETIREMENT_BOOST_TARGET_FLOOR_PREFERRED_STEP = 3;
    float RETIREMENT_BOOST_TARGET_FLOOR_SCALE_MIN = 0.6f;
    float RETIREMENT_BOOST_TARGET_FLOOR_SCALE_MAX = 0.7f;
    int RETIREMENT_BOOST_TARGET_FLOOR_SCALE_NUM_PREFERRED_STEPS = 2;
    float SUPER_FRENZY_BUFF_ATTACK_SPEED_MODIFIER = 1.0f;
    bool DUNGEON_BOOST_BOX_SPAWN_ENABLED_DURING_FRENZY = true;
    int DUNGEON_BOOST_BOX_FIRST_RUN_MIN_SPAWN_COUNT_FLOOR = 1;
    int DUNGEON_BOOST_BOX_FIRST_RUN_MAX_SPAWN_COUNT_FLOOR = 20;

    // The super-frenzy target floor for the hero's last floor, at a random point of the
    // 60 %..70 % band (the shared random generator), on the preferred step when the band is
    // wide enough.
    int GetRetirementBoostTargetFloor(int retirementFloor) const;
    // step x ((retirementFloor x lerp(min, max, t)) / step), clamped to 1..retirementFloor;
    // single-precision like the rule it reproduces.
    int GetRetirementBoostTargetFloor(int step, int retirementFloor, float scaleInterval) const;
};

} // namespace App
