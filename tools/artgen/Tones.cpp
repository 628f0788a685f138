// The game's eight sounds as short synthesised tones: plucked strings, bells,
// drums and noise, all from a fixed seed.
#include <algorithm>
#include <cmath>

#include "Art.h"
#include "Pi.h"
#include "Rng.h"
#include "Wav.h"

namespace artgen {

namespace {

using Track = std::vector<float>;

Track silence(float seconds) {
    return Track(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

size_t at(float seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

// A plucked string: a few harmonics that fade faster the higher they are.
void pluck(Track& t, float start, float freq, float length, float gain) {
    // Samples are added to what the track holds, so notes may overlap; a note running past the end
    // is cut off there.
    for (size_t i = 0; i < at(length) && at(start) + i < t.size(); ++i) {
        float s = static_cast<float>(i) / kSampleRate;
        float v = 0;
        for (int h = 1; h <= 4; ++h)
            v += std::sin(kTau * freq * h * s) * std::exp(-s * (3.0f + 3.0f * h)) / h;
        float attack = std::min(1.0f, s * 400);
        t[at(start) + i] += v * gain * attack;
    }
}

// A bell: a sine with an inharmonic partial and a long tail.
void bell(Track& t, float start, float freq, float length, float gain) {
    for (size_t i = 0; i < at(length) && at(start) + i < t.size(); ++i) {
        float s = static_cast<float>(i) / kSampleRate;
        // The partial also takes the decay below, so it fades at 9.5 per second against 3.5 for
        // the main tone.
        float v = std::sin(kTau * freq * s) + 0.4f * std::sin(kTau * freq * 2.76f * s) * std::exp(-s * 6);
        t[at(start) + i] += v * std::exp(-s * 3.5f) * gain * std::min(1.0f, s * 800);
    }
}

// A drum: a sine whose pitch drops quickly, with a little noise on the strike.
void drum(Track& t, float start, float freq, float gain, Rng& rng) {
    float phase = 0;
    for (size_t i = 0; i < at(0.35f) && at(start) + i < t.size(); ++i) {
        float s = static_cast<float>(i) / kSampleRate;
        // Phase is summed step by step because the pitch moves: a 70 Hz drum starts at 175 Hz and
        // is near 75 Hz after 0.1 s.
        phase += kTau * freq * (1.0f + 1.5f * std::exp(-s * 30)) / kSampleRate;
        float noise = (rng.unit() * 2 - 1) * std::exp(-s * 60) * 0.5f;
        t[at(start) + i] += (std::sin(phase) * std::exp(-s * 9) + noise) * gain;
    }
}

void noiseBurst(Track& t, float start, float length, float gain, Rng& rng) {
    float low = 0;
    for (size_t i = 0; i < at(length) && at(start) + i < t.size(); ++i) {
        float s = static_cast<float>(i) / kSampleRate;
        low += 0.25f * ((rng.unit() * 2 - 1) - low);  // a soft low-pass keeps it from hissing
        t[at(start) + i] += low * std::exp(-s * 18) * gain;
    }
}

// Scales the loudest sample to the given peak, so gains within a tone matter only relative to each
// other and their sum may pass 1. The fades come last and can lower a peak near either end.
void normalise(Track& t, float peak) {
    float top = 0;
    for (float v : t) top = std::max(top, std::abs(v));
    // A silent or empty track would divide by zero.
    if (top <= 0) return;
    for (float& v : t) v *= peak / top;
    // Short fades so no tone starts or stops with a click.
    for (size_t i = 0; i < std::min<size_t>(64, t.size()); ++i) {
        float k = static_cast<float>(i) / 64;
        t[i] *= k;
        t[t.size() - 1 - i] *= k;
    }
}

float note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f);
}

// Steps of the pentatonic scale on D, counted from D4.
float pentatonic(int step) {
    static const int kOffsets[5] = {0, 2, 4, 7, 9};
    // Rounds down for negative steps, since plain division rounds toward zero and would leave a
    // negative index: step -1 gives octave -1 and index 4.
    int octave = step >= 0 ? step / 5 : (step - 4) / 5;
    int index = step - octave * 5;
    // D4 lies 7 semitones below A4. Step 5 gives -7 + 12 + 0 = 5, which is D5.
    return note(-7 + 12 * octave + kOffsets[index]);
}

Track battle() {
    Rng rng(5);
    const float beat = 60.0f / 132;
    // The extra second holds the last note, which rings 0.8 beat, about 0.36 s, past the 32 beats.
    Track t = silence(beat * 32 + 1.0f);
    const int melody[32] = {0, 2, 3, 4, 3, 2, 4, 5, 7, 5, 4, 3, 2, 3, 2,  0,
                            5, 7, 8, 7, 5, 4, 3, 4, 5, 4, 3, 2, 0, 2, -1, 0};
    for (int i = 0; i < 32; ++i) {
        float when = i * beat;
        drum(t, when, i % 4 == 0 ? 70.0f : 95.0f, i % 4 == 0 ? 0.9f : 0.5f, rng);
        if (i % 2 == 1) drum(t, when + beat / 2, 120.0f, 0.3f, rng);
        // The melody plays five steps, one octave, above the table; every fourth beat adds the
        // table's own pitch as a bass.
        pluck(t, when, pentatonic(melody[i] + 5), beat * 1.8f, 0.45f);
        if (i % 4 == 0) pluck(t, when, pentatonic(melody[i]), beat * 3.5f, 0.35f);
    }
    return t;
}

Track button() {
    Track t = silence(0.08f);
    for (size_t i = 0; i < t.size(); ++i) {
        float s = static_cast<float>(i) / kSampleRate;
        t[i] = std::sin(kTau * 1600 * s) * std::exp(-s * 70);
    }
    return t;
}

Track end() {
    Track t = silence(1.6f);
    pluck(t, 0.0f, pentatonic(4), 0.8f, 0.6f);
    pluck(t, 0.3f, pentatonic(2), 0.8f, 0.6f);
    pluck(t, 0.6f, pentatonic(0), 1.0f, 0.7f);
    // An octave below the closing note and struck with it.
    pluck(t, 0.6f, pentatonic(-5), 1.0f, 0.5f);
    return t;
}

Track hit() {
    Rng rng(9);
    Track t = silence(0.3f);
    noiseBurst(t, 0, 0.3f, 1.0f, rng);
    // The 0.3 s track cuts the drum's 0.35 s short; the fade in normalise smooths that end.
    drum(t, 0, 60.0f, 0.8f, rng);
    return t;
}

Track lingqu() {
    Track t = silence(1.4f);
    // Steps 5, 7, 9 and 11, each struck while the one before still rings; the last bell ends at
    // 1.36 s, inside the track.
    for (int i = 0; i < 4; ++i) bell(t, i * 0.12f, pentatonic(5 + i * 2), 1.0f, 0.5f);
    return t;
}

Track pickup() {
    Track t = silence(0.4f);
    pluck(t, 0, pentatonic(7), 0.3f, 0.6f);
    pluck(t, 0.08f, pentatonic(10), 0.3f, 0.6f);
    return t;
}

Track popup() {
    Track t = silence(0.18f);
    float phase = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        float s = static_cast<float>(i) / kSampleRate;
        // The pitch climbs from 500 to 950 Hz over 0.18 s, summed as phase as in drum.
        phase += kTau * (500 + 2500 * s) / kSampleRate;
        // The second factor is a half sine over the whole track, near zero at both ends and full
        // at 0.09 s.
        t[i] = std::sin(phase) * std::sin(3.14159f * s / 0.18f);
    }
    return t;
}

Track win() {
    Rng rng(3);
    Track t = silence(2.4f);
    const int steps[6] = {0, 2, 4, 5, 7, 10};
    for (int i = 0; i < 6; ++i) pluck(t, i * 0.14f, pentatonic(steps[i]), 0.6f, 0.5f);
    // 0.84 is 6 times 0.14, the slot after the sixth plucked note, so the bells and drum follow in
    // rhythm.
    bell(t, 0.84f, pentatonic(10), 1.5f, 0.6f);
    bell(t, 0.84f, pentatonic(7), 1.5f, 0.4f);
    drum(t, 0.84f, 70.0f, 0.8f, rng);
    return t;
}

}  // namespace

bool writeTones(const std::string& toneDir) {
    struct Tone {
        const char* name;
        Track (*make)();
    };
    const Tone tones[] = {{"battle", battle}, {"button", button}, {"end", end},     {"hit", hit},
                          {"lingqu", lingqu}, {"pickup", pickup}, {"popup", popup}, {"win", win}};
    // Each name becomes a file name; a failed write ends the loop and keeps the files already
    // written.
    for (const Tone& tone : tones) {
        Track t = tone.make();
        normalise(t, 0.85f);
        std::string path = toneDir + "/" + tone.name + ".wav";
        if (!writeWav(t, path)) return false;
    }
    return true;
}

}  // namespace artgen
