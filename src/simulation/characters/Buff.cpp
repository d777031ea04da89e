/*
 * Maps a buff's type to the name of its HUD icon and keeps the answer in the buff.
 */
#include "simulation/characters/Buff.h"

namespace GameLogic {

const std::string& Buff::HudSprite() const {
    if (!m_hudSprite) {
        switch (BuffType) {
        case BuffType::UpLife: m_hudSprite = "icon_status_3"; break;
        case BuffType::UpAttack: m_hudSprite = "icon_status_1"; break;
        case BuffType::UpSkill: m_hudSprite = "icon_status_2"; break;
        case BuffType::Slow: m_hudSprite = "icon_status_4"; break;
        case BuffType::Stun: m_hudSprite = "icon_status_5"; break;
        case BuffType::HugeSkillUpAttack: m_hudSprite = "icon_status_1"; break;
        case BuffType::HugeSkillUpDefence: m_hudSprite = "icon_status_3"; break;
        // Storing an empty string still fills the optional, so types without an icon skip the
        // switch next time too.
        default: m_hudSprite = std::string(); break;
        }
    }
    return *m_hudSprite;
}

} // namespace GameLogic
