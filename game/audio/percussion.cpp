/*
 * Synthesizes drum hits from a small table of shapes. Each sample adds a sine whose pitch glides
 * between two frequencies to filtered noise, then scales the sum by a decaying amplitude with
 * short ramps at both ends. The noise generator belongs to the caller and moves on with each hit,
 * so the order of hits affects their sound.
 */
#include "game/audio/percussion.h"

#include <cmath>

namespace gleam::synth {

namespace {

struct HitShape {
    double length;           // seconds
    double decay;            // time constant of the amplitude, seconds
    double start_hz;         // tone at the start of the hit
    double end_hz;           // tone it falls or rises to
    double sweep;            // time constant of the pitch sweep, seconds
    double tone_level;       // share of the tonal part
    double noise_level;      // share of the noise part
    double noise_high_pass;  // 0 = raw noise, near 1 = only the hiss
};

HitShape shape_of(Percussion kind) {
    switch (kind) {
        case Percussion::Kick:
            return {0.22, 0.07, 150.0, 48.0, 0.025, 1.0, 0.04, 0.0};
        case Percussion::Snare:
            return {0.18, 0.05, 220.0, 170.0, 0.02, 0.35, 0.75, 0.5};
        case Percussion::HiHat:
            return {0.06, 0.015, 0.0, 0.0, 1.0, 0.0, 1.0, 0.9};
        case Percussion::Shaker:
            return {0.09, 0.03, 0.0, 0.0, 1.0, 0.0, 1.0, 0.8};
        case Percussion::Drip:
            return {0.12, 0.03, 900.0, 2100.0, 0.03, 1.0, 0.0, 0.0};
    }
    return {};
}

}  // namespace

void render_hit(Percussion kind, int sample_rate, NoiseSource& noise, std::vector<float>& out) {
    HitShape shape = shape_of(kind);
    const int64_t frames = static_cast<int64_t>(shape.length * sample_rate);
    out.resize(static_cast<size_t>(frames));
    // At 48000 Hz the attack ramp takes 48 frames and the closing fade 480.
    const int64_t attack_frames = sample_rate / 1000;
    const int64_t fade_frames = sample_rate / 100;
    // Multiplying by this once per frame brings the amplitude to 1/e after shape.decay seconds,
    // without an exponential per sample.
    const double decay_factor = std::exp(-1.0 / (shape.decay * sample_rate));
    const double sweep_factor = std::exp(-1.0 / (shape.sweep * sample_rate));
    double sweep_offset = shape.start_hz - shape.end_hz;
    double amplitude = 1.0;
    double phase = 0.0;
    double low_passed = 0.0;
    for (int64_t i = 0; i < frames; ++i) {
        double tone = shape.tone_level > 0.0 ? shape.tone_level * sine_wave(phase) : 0.0;
        // The offset shrinks towards zero, so a kick goes from 150 Hz to about 48 + 102 / e = 85.5
        // Hz after 0.025 seconds.
        phase += (shape.end_hz + sweep_offset) / sample_rate;
        phase -= std::floor(phase);
        sweep_offset *= sweep_factor;

        // Drawn even when noise_level is 0, so a hit always uses one value per frame.
        double raw = noise.next();
        // Subtracts a running average to leave the high part. At 0 the average equals raw but
        // nothing is subtracted, so the noise passes unchanged.
        low_passed += (raw - low_passed) * (1.0 - shape.noise_high_pass);
        double hiss = shape.noise_level * (raw - shape.noise_high_pass * low_passed);

        double shaping = amplitude;
        if (i < attack_frames) {
            shaping *= static_cast<double>(i) / attack_frames;
        }
        // The factor reaches exactly 0 on the last frame, so the hit ends without a click.
        if (i >= frames - fade_frames) {
            shaping *= static_cast<double>(frames - 1 - i) / fade_frames;
        }
        out[static_cast<size_t>(i)] = static_cast<float>((tone + hiss) * shaping);
        amplitude *= decay_factor;
    }
}

}  // namespace gleam::synth
