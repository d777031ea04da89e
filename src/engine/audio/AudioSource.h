#pragma once
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// A player of one clip on a scene object (an object may carry several). Nothing sounds
// headless; the source keeps what a mixer would need and reads its clock from the real frame
// time, so that "playing" ends once a clip's length has passed (looping clips play until
// stopped). The game's time scale does not slow it.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    // A different clip stops what was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return m_volume; }
    // Kept within 0..1.
    void SetVolume(float volume);
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

    // From the beginning of the clip, also when it was playing or paused. Without a clip the
    // source stays silent and is not playing.
    void Play();
    // The same after a delay in seconds; the source counts as playing while it waits.
    void PlayDelayed(float seconds);
    void Stop();
    // Pausing keeps the place in the clip (or the rest of the delay); only a playing source pauses.
    void Pause();
    void UnPause();

    bool isPlaying() const;
    bool isPaused() const { return m_state == State::Paused; }
    // Seconds into the clip: 0 while stopped or waiting for its delay.
    float time() const;
    // How many times the clip was started (a restart counts again), for reading the model.
    int64_t playCount() const { return m_playCount; }

protected:
    // A disabled source is silent, as a mixer would make it.
    void OnDisable() override { Stop(); }

private:
    enum class State : uint8_t { Stopped, Playing, Paused };
    static double Now();
    // Seconds since the clip's start (negative while the delay runs).
    double Elapsed() const;

    std::shared_ptr<AudioClip> m_clip;
    float m_volume = 1;
    bool m_loop = false;
    State m_state = State::Stopped;
    double m_start = 0;    // the real time at which the clip begins (or began)
    double m_pausedAt = 0; // Elapsed() when paused
    int64_t m_playCount = 0;
};

} // namespace engine
