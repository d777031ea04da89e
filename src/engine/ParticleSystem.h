#pragma once
#include "engine/Component.h"

namespace engine {

// A particle effect's logic without the drawing: while playing it emits for its duration (over
// and over when looping); what it emitted lives its lifetime after that. It plays from the
// start when its object is shown.
class ParticleSystem final : public Component {
public:
    float duration() const { return m_duration; }
    void SetDuration(float seconds);
    float startLifetime() const { return m_startLifetime; }
    void SetStartLifetime(float seconds);
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

    // Starts emitting from the beginning of its duration; a playing one goes on as it is.
    void Play();
    // Stops emitting; what was emitted lives on.
    void Stop();
    // Removes every particle; a playing one goes on emitting.
    void Clear();
    bool isPlaying() const { return m_playing; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return m_playing || m_particlesLeft > 0; }
    // Seconds into the current run of its duration.
    float time() const { return m_time; }

protected:
    void OnEnable() override { Play(); }
    void OnDisable() override;
    void Update() override;

private:
    float m_duration = 5;
    float m_startLifetime = 5;
    bool m_loop = true;
    bool m_playing = false;
    bool m_emitted = false; // something was emitted since the last clear
    float m_time = 0;
    float m_particlesLeft = 0; // seconds until the last emitted particle dies
};

} // namespace engine
