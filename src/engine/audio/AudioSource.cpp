/*
 * Models playback as a state and a start time on the unscaled clock, with no per-frame update.
 * Play and PlayDelayed set the start, and every question about progress is answered from the clock
 * when asked. A clip that runs out therefore stays in the Playing state, and isPlaying, not the
 * state, tells whether it has ended.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace engine {

double AudioSource::Now() { return Time::unscaledTime(); }

double AudioSource::Elapsed() const { return m_state == State::Paused ? m_pausedAt : Now() - m_start; }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_clip) return;
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { m_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
    if (!m_clip) {
        Stop();
        return;
    }
    m_state = State::Playing;
    // A NaN or negative delay counts as none; a start in the future makes Elapsed negative while
    // waiting.
    m_start = Now() + std::max(0.0f, std::isnan(seconds) ? 0.0f : seconds);
    ++m_playCount;
}

void AudioSource::Stop() {
    m_state = State::Stopped;
    m_pausedAt = 0;
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // Paused 0.5 s into a 2 s delay, this stores -1.5, and UnPause then sets the start 1.5 s
    // ahead.
    m_pausedAt = Now() - m_start;
    m_state = State::Paused;
}

void AudioSource::UnPause() {
    if (m_state != State::Paused) return;
    m_start = Now() - m_pausedAt;
    m_state = State::Playing;
}

bool AudioSource::isPlaying() const {
    if (m_state != State::Playing || !m_clip) return false;
    return m_loop || Elapsed() < static_cast<double>(m_clip->length());
}

float AudioSource::time() const {
    if (m_state == State::Stopped || !m_clip) return 0;
    if (m_state == State::Playing && !isPlaying()) return 0;
    const double elapsed = Elapsed();
    if (elapsed <= 0) return 0;
    const double length = m_clip->length();
    // A looping 2 s clip after 5 s reports 1; the length test avoids fmod by zero, which gives
    // NaN.
    if (m_loop && length > 0) return static_cast<float>(std::fmod(elapsed, length));
    return static_cast<float>(std::min(elapsed, length));
}

} // namespace engine
