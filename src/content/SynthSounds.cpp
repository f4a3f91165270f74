#include "content/SynthSounds.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace tf::content {
namespace {

constexpr int kRate = 22050;
constexpr float kTau = 2.f * Mathf::PI;

// A mono buffer that notes are added into.
struct Track {
    std::vector<float> s;
    explicit Track(float seconds) : s(static_cast<size_t>(Frames(seconds)), 0.f) {}
    static int Frames(float seconds) { return static_cast<int>(seconds * kRate); }

    // Attack-decay-release envelope: rises over attack, sustains, fades over release before the end.
    static float Envelope(float t, float length, float attack, float release) {
        if (t < attack) return t / attack;
        if (t > length - release) return std::max(0.f, (length - t) / release);
        return 1.f;
    }

    // A note of a few harmonics (brightness: how fast they fall off), from start for length seconds.
    void Note(float start, float length, float hz, float gain, float brightness, float attack = 0.01f,
              float release = 0.08f) {
        const auto first = static_cast<size_t>(start * kRate);
        const auto count = static_cast<size_t>(length * kRate);
        for (size_t i = 0; i < count && first + i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            float v = 0.f, k = 1.f;
            for (int h = 1; h <= 4; ++h, k *= brightness)
                v += k * std::sin(kTau * hz * static_cast<float>(h) * t) / static_cast<float>(h);
            s[first + i] += v * gain * Envelope(t, length, attack, std::min(release, length * 0.5f));
        }
    }

    // Noise burst through a one-pole low-pass (cutoff 0..1), with a sharp decay.
    void Noise(float start, float length, float gain, float cutoff, std::uint32_t& seed) {
        const auto first = static_cast<size_t>(start * kRate);
        const auto count = static_cast<size_t>(length * kRate);
        float low = 0.f;
        for (size_t i = 0; i < count && first + i < s.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            const float white = static_cast<float>(seed >> 8) / 8388608.f - 1.f;
            low += (white - low) * cutoff;
            const float t = static_cast<float>(i) / static_cast<float>(count);
            s[first + i] += low * gain * (1.f - t) * (1.f - t);
        }
    }

    // A kick: a sine falling from 120 Hz to 45 Hz.
    void Kick(float start, float gain) {
        const auto first = static_cast<size_t>(start * kRate);
        const auto count = static_cast<size_t>(0.18f * kRate);
        float phase = 0.f;
        for (size_t i = 0; i < count && first + i < s.size(); ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(count);
            phase += kTau * (45.f + 75.f * (1.f - t) * (1.f - t)) / kRate;
            s[first + i] += std::sin(phase) * gain * (1.f - t);
        }
    }

    // A bird's chirp: a quick rising whistle around hz.
    void Chirp(float start, float hz, float gain) {
        const auto first = static_cast<size_t>(start * kRate);
        const auto count = static_cast<size_t>(0.11f * kRate);
        float phase = 0.f;
        for (size_t i = 0; i < count && first + i < s.size(); ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(count);
            phase += kTau * hz * (1.f + 0.35f * t) / kRate;
            s[first + i] += std::sin(phase) * gain * std::sin(Mathf::PI * t);
        }
    }

    // The samples scaled so the loudest one sits a little below full scale.
    std::vector<float> Normalised() {
        float peak = 0.001f;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        const float scale = 0.85f / peak;
        for (float& v : s) v *= scale;
        return std::move(s);
    }
};

// A clip of `seconds` whose samples fill() writes the first time it is played.
std::shared_ptr<AudioClip> Lazy(const char* name, float seconds, std::function<void(Track&)> fill) {
    return AudioClip::CreateLazy(name, Track::Frames(seconds), kRate, 1, [seconds, fill = std::move(fill)] {
        Track t(seconds);
        fill(t);
        return t.Normalised();
    });
}

// Frequency of a MIDI note number.
float Hz(int note) { return 440.f * std::pow(2.f, static_cast<float>(note - 69) / 12.f); }

// A looped piece: chords (as root notes of major or minor triads), bass on each beat, and a melody
// that walks the chord's notes.
void Music(Track& t, float bpm, const std::vector<int>& roots, const std::vector<bool>& minor, bool drums,
           std::uint32_t seed) {
    const float beat = 60.f / bpm;
    const int bars = static_cast<int>(roots.size());
    // The melody steps through this pattern of chord-tone indices, one step per half beat.
    const int pattern[8] = {0, 2, 1, 2, 3, 2, 1, 0};
    for (int bar = 0; bar < bars; ++bar) {
        const float at = static_cast<float>(bar) * beat * 4.f;
        const int root = roots[static_cast<size_t>(bar)];
        const int third = minor[static_cast<size_t>(bar)] ? 3 : 4;
        const int tones[4] = {root, root + third, root + 7, root + 12};
        for (int n : {root, root + third, root + 7}) t.Note(at, beat * 4.f - 0.02f, Hz(n), 0.12f, 0.3f, 0.25f, 0.4f);
        for (int b = 0; b < 4; ++b)
            t.Note(at + static_cast<float>(b) * beat, beat * 0.9f, Hz(root - 12), 0.22f, 0.5f, 0.01f, 0.15f);
        for (int step = 0; step < 8; ++step) {
            if ((bar + step) % 5 == 4) continue; // a rest now and then
            const int tone = tones[pattern[(step + bar * 3) % 8]] + 12;
            t.Note(at + static_cast<float>(step) * beat * 0.5f, beat * 0.45f, Hz(tone), 0.16f, 0.6f);
        }
        if (drums) {
            for (int b = 0; b < 4; ++b) {
                if (b % 2 == 0) t.Kick(at + static_cast<float>(b) * beat, 0.5f);
                t.Noise(at + static_cast<float>(b) * beat + beat * 0.5f, 0.05f, 0.12f, 0.6f, seed);
                if (b % 2 == 1) t.Noise(at + static_cast<float>(b) * beat, 0.12f, 0.25f, 0.3f, seed);
            }
        }
    }
}

// Seconds of a piece of `bars` bars of four beats.
float MusicSeconds(float bpm, size_t bars) { return 60.f / bpm * 4.f * static_cast<float>(bars); }

} // namespace

SynthSounds SynthSounds::Build() {
    SynthSounds out;
    constexpr std::uint32_t kSeed = 12345u;
    {
        // C G Am F, twice.
        const std::vector<int> roots = {60, 55, 57, 53, 60, 55, 57, 53};
        const std::vector<bool> minor = {false, false, true, false, false, false, true, false};
        out.menuMusic = Lazy("MenuMusic", MusicSeconds(100.f, roots.size()),
                             [=](Track& t) { Music(t, 100.f, roots, minor, false, kSeed); });
    }
    {
        // With the drums in G: G C D C.
        const std::vector<int> roots = {55, 60, 62, 60, 55, 60, 62, 55};
        const std::vector<bool> minor(roots.size(), false);
        out.gameplayMusic = Lazy("GameplayMusic", MusicSeconds(120.f, roots.size()),
                                 [=](Track& t) { Music(t, 120.f, roots, minor, true, kSeed); });
    }
    out.click = Lazy("Click", 0.06f, [](Track& t) { t.Note(0.f, 0.06f, 1200.f, 1.f, 0.2f, 0.002f, 0.05f); });
    out.levelComplete = Lazy("LevelComplete", 1.6f, [](Track& t) {
        const int notes[] = {60, 64, 67, 72};
        for (int i = 0; i < 4; ++i)
            t.Note(0.15f * static_cast<float>(i), i == 3 ? 1.f : 0.3f, Hz(notes[i]), 0.5f, 0.5f);
        for (int n : {60, 64, 67}) t.Note(0.45f, 1.1f, Hz(n), 0.2f, 0.3f, 0.05f, 0.5f);
    });
    out.levelFail = Lazy("LevelFail", 1.4f, [](Track& t) {
        const int notes[] = {67, 63, 60, 55};
        for (int i = 0; i < 4; ++i)
            t.Note(0.25f * static_cast<float>(i), i == 3 ? 0.6f : 0.3f, Hz(notes[i]), 0.5f, 0.4f);
    });
    out.stageChime = Lazy("StageChime", 0.9f, [](Track& t) {
        // Two bell-like notes a fifth apart, the second ringing on.
        t.Note(0.f, 0.35f, Hz(76), 0.45f, 0.7f, 0.003f, 0.3f);
        t.Note(0.12f, 0.78f, Hz(83), 0.45f, 0.7f, 0.003f, 0.6f);
    });
    out.horn = Lazy("Horn", 0.7f, [](Track& t) {
        t.Note(0.f, 0.7f, 311.f, 0.5f, 0.85f, 0.02f, 0.1f);
        t.Note(0.f, 0.7f, 392.f, 0.5f, 0.85f, 0.02f, 0.1f);
    });
    out.brake = Lazy("Brake", 0.8f, [](Track& t) {
        std::uint32_t seed = kSeed;
        t.Note(0.f, 0.8f, 2100.f, 0.2f, 0.4f, 0.05f, 0.3f);
        t.Noise(0.f, 0.8f, 0.6f, 0.15f, seed);
    });
    out.coin = Lazy("Coin", 0.35f, [](Track& t) {
        t.Note(0.f, 0.08f, Hz(83), 0.5f, 0.3f, 0.003f, 0.03f);
        t.Note(0.07f, 0.28f, Hz(88), 0.5f, 0.3f, 0.003f, 0.2f);
    });
    out.splash = Lazy("Splash", 1.f, [](Track& t) {
        // A dull thump as the body hits the water, then a hiss of spray falling back.
        std::uint32_t seed = kSeed + 7u;
        t.Kick(0.f, 0.6f);
        t.Noise(0.f, 0.35f, 0.7f, 0.25f, seed);
        t.Noise(0.15f, 0.85f, 0.35f, 0.6f, seed);
    });
    out.engineHum = Lazy("EngineHum", 1.f, [](Track& t) {
        // Whole cycles of 55 Hz and its firing harmonics in one second, so the loop has no seam.
        for (size_t i = 0; i < t.s.size(); ++i) {
            const float x = static_cast<float>(i) / kRate;
            t.s[i] = std::sin(kTau * 55.f * x) + 0.6f * std::sin(kTau * 110.f * x) +
                     0.35f * std::sin(kTau * 165.f * x) +
                     0.2f * std::sin(kTau * 330.f * x) * (0.6f + 0.4f * std::sin(kTau * 11.f * x));
        }
    });
    out.farmAmbience = Lazy("FarmAmbience", 8.f, [](Track& t) {
        // Wind: soft low noise swelling twice per loop. Made a second longer and its tail faded into its head,
        // so the loop has no seam.
        const size_t n = t.s.size();
        const size_t fade = static_cast<size_t>(kRate);
        std::uint32_t seed = kSeed;
        float low = 0.f;
        std::vector<float> wind(n + fade);
        for (size_t i = 0; i < wind.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            low += (static_cast<float>(seed >> 8) / 8388608.f - 1.f - low) * 0.02f;
            const float x = static_cast<float>(i % n) / static_cast<float>(n);
            wind[i] = low * (0.7f + 0.3f * std::sin(kTau * 2.f * x));
        }
        for (size_t i = 0; i < n; ++i) {
            const float head = i < fade ? static_cast<float>(i) / static_cast<float>(fade) : 1.f;
            t.s[i] = wind[i] * head + (i < fade ? wind[n + i] * (1.f - head) : 0.f);
        }
        // Birds: short runs of chirps, well inside the loop.
        const float calls[][3] = {{0.9f, 3200.f, 3}, {2.6f, 4100.f, 2}, {4.3f, 3600.f, 4}, {6.1f, 2900.f, 2}};
        for (const auto& c : calls)
            for (int k = 0; k < static_cast<int>(c[2]); ++k)
                t.Chirp(c[0] + 0.16f * static_cast<float>(k), c[1] * (k % 2 ? 1.08f : 1.f), 0.05f);
    });
    return out;
}

const SynthSounds& SynthSounds::Get() {
    static const SynthSounds sounds = Build();
    return sounds;
}

} // namespace tf::content
