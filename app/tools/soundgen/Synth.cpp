/*
 * Turns a parsed sound into samples, and samples into WAV bytes. render works out the length, has
 * renderLayer add each layer into one interleaved buffer of doubles, then applies echo, high-pass,
 * end fade and peak scaling in that order before rounding to 16 bits. renderLayer takes its notes
 * from voices and shapes each one before the layer's filter and pan. A loop is computed at twice
 * its length so that note tails, filter state and echo from the first half carry into the second,
 * the half that is kept.
 */
#include "Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// One sounding note of a layer: when it starts, how long it is held, its pitch at the start and the end of
// the hold.
struct Voice {
  double start = 0, hold = 0, fromHz = 0, toHz = 0;
};

// Rounds a rate (Hz) to a whole number of cycles over `frames` frames.
double wholeCycles(double hz, std::size_t frames, int rate) {
  // Zero stays zero, so an effect that is off stays off. Over a 2 s loop 0.6 Hz makes 1.2 cycles,
  // rounds to 1 and becomes 0.5 Hz; a rate that would round to no cycles is raised to one.
  if (hz <= 0) return hz;
  const double seconds = static_cast<double>(frames) / rate;
  return std::max(1.0, std::round(hz * seconds)) / seconds;
}

// Takes the step out of a naive square or saw edge, which would otherwise alias into a harsh buzz.
double polyBlep(double t, double dt) {
  // t is the phase since the edge and dt the phase per frame, so only samples within one frame of
  // the edge change. At phase 0 a plain saw is -1; this returns -1, which oscillator subtracts to
  // give 0, the middle of the jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double oscillator(Wave wave, double phase, double dt, double duty) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Wave::Saw:
      return 2.0 * phase - 1.0 - polyBlep(phase, dt);
    case Wave::Square: {
      double v = phase < duty ? 1.0 : -1.0;
      v += polyBlep(phase, dt);
      // The falling edge sits at duty, so the phase is measured again from there and wrapped into
      // 0..1. With a duty of 0.25 the plain wave averages -0.5, and centring moves its levels to
      // 1.5 and -0.5.
      double shifted = phase - duty;
      if (shifted < 0) shifted += 1.0;
      v -= polyBlep(shifted, dt);
      // Centred, so an uneven duty adds no offset.
      return v - (2.0 * duty - 1.0);
    }
    case Wave::Noise:
      break;
  }
  return 0.0;
}

// The release starts from the level reached at the end of the hold, so a note let go halfway up
// its attack fades from 0.5 instead of jumping. With a zero attack or decay the comparison fails
// first, so nothing divides by zero.
double envelope(const Layer& l, double t, double hold) {
  auto level = [&](double u) {
    if (u < l.attack) return u / l.attack;
    u -= l.attack;
    if (u < l.decay) return 1.0 - (1.0 - l.sustain) * (u / l.decay);
    return l.sustain;
  };
  if (t < 0) return 0.0;
  if (t < hold) return level(t);
  if (l.release <= 0) return 0.0;
  const double r = (t - hold) / l.release;
  if (r >= 1.0) return 0.0;
  // A curved release fades out more gently than a straight line.
  return level(hold) * (1.0 - r) * (1.0 - r);
}

std::vector<Voice> voices(const Layer& l, const SoundDescription& s, double span) {
  std::vector<Voice> out;
  if (l.notes.empty()) {
    out.push_back({l.at, s.loop ? span : l.dur, l.pitchHz, l.endHz > 0 ? l.endHz : l.pitchHz});
    return out;
  }
  const double beat = 60.0 / l.tempo;
  const double bend = std::pow(2.0, l.bendSemitones / 12.0);
  double t = l.at;
  // A loop ignores repeat and fills span, which covers both halves; t must grow on every pass or
  // this never ends.
  for (int pass = 0; s.loop ? t < span : pass < l.repeat; ++pass) {
    for (const Step& step : l.notes) {
      for (double hz : step.hz) out.push_back({t, step.beats * beat * l.legato, hz, hz * bend});
      t += step.beats * beat;
    }
  }
  return out;
}

// A steady 32-bit generator: the noise must not depend on the standard library's choice of engine.
struct XorShift {
  std::uint32_t state;
  double next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 2147483647.5 - 1.0;
  }
};

void renderLayer(const Layer& l, const SoundDescription& s, std::size_t frames, std::size_t loopFrames,
                 std::vector<double>& out) {
  const double rate = s.rate;
  const double span = static_cast<double>(frames) / rate;
  const bool steadyLoop = s.loop && l.notes.empty();
  double vibratoHz = l.vibratoHz, tremoloHz = l.tremoloHz;
  if (s.loop) {
    vibratoHz = wholeCycles(vibratoHz, loopFrames, s.rate);
    tremoloHz = wholeCycles(tremoloHz, loopFrames, s.rate);
  }
  std::vector<double> noise;
  if (l.wave == Wave::Noise) {
    XorShift rng{l.seed};
    // One loop's worth of noise, read modulo its size, makes the second half repeat the first.
    noise.resize(s.loop ? loopFrames : frames);
    for (double& n : noise) n = rng.next();
  }
  std::vector<double> layer(frames, 0.0);
  for (Voice v : voices(l, s, span)) {
    if (steadyLoop) {
      v.fromHz = v.toHz = wholeCycles(v.fromHz, loopFrames, s.rate);
    }
    const auto first = static_cast<std::size_t>(std::llround(v.start * rate));
    const double release = steadyLoop ? 0.0 : l.release;
    const auto last =
        std::min(frames, first + static_cast<std::size_t>(std::ceil((v.hold + release) * rate)) + 1);
    double phase = 0.0;
    for (std::size_t i = first; i < last; ++i) {
      const double t = static_cast<double>(i - first) / rate;
      const double env = steadyLoop ? 1.0 : envelope(l, t, v.hold);
      // Pitch moves by equal ratios: from 220 to 880 Hz it passes 440 halfway through the hold,
      // then stays at 880 through the release.
      const double glide = v.hold > 0 ? std::min(t / v.hold, 1.0) : 1.0;
      double hz = v.fromHz * std::pow(v.toHz / v.fromHz, glide);
      const double clock = static_cast<double>(i) / rate;
      if (vibratoHz > 0)
        hz *= std::pow(2.0, l.vibratoSemitones / 12.0 * std::sin(kTwoPi * vibratoHz * clock));
      const double dt = std::min(hz / rate, 0.5);
      double value = l.wave == Wave::Noise ? noise[i % noise.size()] : oscillator(l.wave, phase, dt, l.duty);
      if (tremoloHz > 0) value *= 1.0 - l.tremoloDepth * 0.5 * (1.0 - std::cos(kTwoPi * tremoloHz * clock));
      layer[i] += value * env;
      // Summing the steps keeps the wave continuous while hz changes; wrapping keeps phase in the
      // 0..1 that oscillator expects.
      phase += dt;
      phase -= std::floor(phase);
    }
  }
  if (l.lowpassHz > 0) {
    // Two one-pole stages: a soft 12 dB per octave roll-off.
    const double a = 1.0 - std::exp(-kTwoPi * l.lowpassHz / rate);
    double y1 = 0, y2 = 0;
    for (double& x : layer) {
      y1 += a * (x - y1);
      y2 += a * (y1 - y2);
      x = y2;
    }
  }
  const int ch = s.channels;
  // Equal-power pan; a mono sound takes the layer whole.
  const double angle = (l.pan + 1.0) * std::numbers::pi / 4.0;
  // At pan 0 both sides come out as 1; at pan 1 the left is 0 and the right about 1.41.
  const double gains[2] = {ch == 1 ? 1.0 : std::cos(angle) * std::numbers::sqrt2,
                           std::sin(angle) * std::numbers::sqrt2};
  for (std::size_t i = 0; i < frames; ++i)
    for (int c = 0; c < ch; ++c) out[i * ch + c] += layer[i] * l.gain * gains[c];
}

double layerEnd(const Layer& l) {
  if (l.notes.empty()) return l.at + l.dur + l.release;
  double beats = 0;
  for (const Step& step : l.notes) beats += step.beats;
  return l.at + beats * 60.0 / l.tempo * l.repeat + l.release;
}

// Lowest byte first, whatever the machine's own order: 0x1234 in 2 bytes gives 34, then 12.
void putLE(std::vector<std::uint8_t>& b, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

Pcm render(const SoundDescription& s) {
  const int ch = s.channels;
  double seconds = s.length;
  if (seconds <= 0) {
    for (const Layer& l : s.layers) seconds = std::max(seconds, layerEnd(l));
    seconds += s.echoDelay > 0 ? s.echoDelay * 3 : 0.0;
  }
  const auto keep = static_cast<std::size_t>(std::llround(seconds * s.rate));
  const std::size_t frames = s.loop ? 2 * keep : keep;
  std::vector<double> mix(frames * ch, 0.0);
  for (const Layer& l : s.layers) renderLayer(l, s, frames, keep, mix);

  if (s.echoDelay > 0) {
    // Multiplying by ch keeps each echo in its own channel. The buffer is read after being
    // changed, so echoes echo again: a mix of 0.5 gives repeats at 0.5, 0.25, 0.125 and so on.
    const auto d = static_cast<std::size_t>(std::llround(s.echoDelay * s.rate)) * ch;
    for (std::size_t i = d; i < mix.size(); ++i) mix[i] += s.echoMix * mix[i - d];
  }
  // A gentle high-pass well below hearing keeps the wave centred on zero.
  {
    const double r = 1.0 - kTwoPi * 15.0 / s.rate;
    for (int c = 0; c < ch; ++c) {
      double px = 0, py = 0;
      for (std::size_t i = 0; i < frames; ++i) {
        double& x = mix[i * ch + c];
        const double y = x - px + r * py;
        px = x;
        py = y;
        x = y;
      }
    }
  }
  std::vector<double> kept(mix.end() - static_cast<std::ptrdiff_t>(keep * ch), mix.end());
  if (!s.loop) {
    // Ends on silence whatever the layers do in their last moment.
    const std::size_t fade = std::min<std::size_t>(keep, static_cast<std::size_t>(s.rate / 200));
    for (std::size_t i = 0; i < fade; ++i)
      for (int c = 0; c < ch; ++c) kept[(keep - 1 - i) * ch + c] *= static_cast<double>(i) / fade;
  }
  double loudest = 0;
  for (double x : kept) loudest = std::max(loudest, std::abs(x));
  // Silence has no peak to scale by, so it gets a factor of 0 instead of a division by zero.
  const double scale = loudest > 0 ? s.peak / loudest : 0.0;
  Pcm pcm;
  pcm.channels = ch;
  pcm.rate = s.rate;
  pcm.samples.reserve(kept.size());
  for (double x : kept)
    pcm.samples.push_back(
        static_cast<std::int16_t>(std::clamp(std::lround(x * scale * 32767.0), -32767L, 32767L)));
  return pcm;
}

std::vector<std::uint8_t> wavBytes(const Pcm& pcm) {
  const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  std::vector<std::uint8_t> b;
  b.reserve(44 + dataBytes);
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  // Counts what follows this field: 36 more bytes of header, then the samples.
  putLE(b, 36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  putLE(b, 16, 4);
  putLE(b, 1, 2);  // PCM
  putLE(b, static_cast<std::uint32_t>(pcm.channels), 2);
  putLE(b, static_cast<std::uint32_t>(pcm.rate), 4);
  putLE(b, static_cast<std::uint32_t>(pcm.rate * pcm.channels * 2), 4);
  putLE(b, static_cast<std::uint32_t>(pcm.channels * 2), 2);
  putLE(b, 16, 2);
  tag("data");
  putLE(b, dataBytes, 4);
  for (std::int16_t s : pcm.samples) putLE(b, static_cast<std::uint16_t>(s), 2);
  return b;
}

}  // namespace soundgen
