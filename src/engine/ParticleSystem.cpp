#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace engine {
namespace {
float NonNegative(float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; }
} // namespace

void ParticleSystem::SetDuration(float seconds) { m_duration = NonNegative(seconds); }

void ParticleSystem::SetStartLifetime(float seconds) { m_startLifetime = NonNegative(seconds); }

void ParticleSystem::Play() {
    if (m_playing) return;
    m_playing = true;
    m_time = 0;
}

void ParticleSystem::Stop() {
    if (!m_playing) return;
    m_playing = false;
    m_particlesLeft = m_emitted ? m_startLifetime : 0;
}

void ParticleSystem::Clear() {
    m_emitted = false;
    m_particlesLeft = 0;
}

void ParticleSystem::OnDisable() {
    // A hidden effect leaves nothing behind.
    m_playing = false;
    Clear();
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    if (!m_playing) {
        m_particlesLeft = std::max(0.0f, m_particlesLeft - dt);
        return;
    }
    m_emitted = true;
    m_time += dt;
    if (m_time < m_duration) return;
    if (m_loop) {
        // Of no duration it still loops: each frame starts a new round.
        m_time = m_duration > 0 ? std::fmod(m_time, m_duration) : 0.0f;
        return;
    }
    // The last particles were emitted as the duration ended.
    const float over = m_time - m_duration;
    m_time = m_duration;
    m_playing = false;
    m_particlesLeft = std::max(0.0f, m_startLifetime - over);
}

} // namespace engine
