#pragma once
// What a sound is made of, as read from a description file: a few layers of one oscillator each, played as
// one tone or as a sequence of notes, through an envelope, a low-pass filter and a pan, then mixed.
//
// The file is a tiny line format; a word starting with `#` begins a comment. A `sound NAME` line begins a
// sound (written to NAME.wav); `layer WAVE` begins a layer of it. Every other line is a keyword and its
// numbers:
//   sound:  rate HZ | channels 1|2 | length S | loop | peak 0..1 | echo DELAY_S MIX
//   layer:  at S | dur S | pitch HZ [END_HZ] | adsr A D SUSTAIN R | vibrato RATE_HZ SEMITONES
//           tremolo RATE_HZ DEPTH | lowpass HZ | gain X | pan -1..1 | seed N | duty 0..1
//           tempo BPM | legato 0..1 | bend SEMITONES | repeat N | notes NOTE/BEATS ...
// Notes are C4, F#5, Bb3 (octave 4 holds A 440), chords join notes with `+` (C4+E4+G4/2), `r` rests.
// `notes` lines add to the sequence, so a long tune spans many lines.

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One step of a note sequence: the pitches sounding together (none for a rest) and its length in beats.
struct Step {
  std::vector<double> hz;
  double beats = 1.0;
};

struct Layer {
  Wave wave = Wave::Sine;
  double at = 0.0;         // start, seconds
  double dur = 0.2;        // one tone's held time, seconds (before the release)
  double pitchHz = 440.0;  // one tone's start pitch
  double endHz = 0.0;      // its pitch at the end of `dur` (0: no slide)
  double attack = 0.005, decay = 0.05, sustain = 0.8, release = 0.05;  // seconds, level 0..1
  double vibratoHz = 0.0, vibratoSemitones = 0.0;
  double tremoloHz = 0.0, tremoloDepth = 0.0;  // depth 0..1
  double lowpassHz = 0.0;                      // 0: no filter
  double gain = 1.0;
  double pan = 0.0;            // -1 left .. 1 right (stereo sounds)
  std::uint32_t seed = 1;      // the noise's
  double duty = 0.5;           // a square's high part of a cycle
  double tempo = 120.0;        // beats per minute of `notes`
  double legato = 0.85;        // held part of each step
  double bendSemitones = 0.0;  // each note slides this far over its held time
  int repeat = 1;              // plays of the sequence (a loop repeats it to fill itself)
  std::vector<Step> notes;     // empty: one tone of `pitch` and `dur`
};

struct SoundDescription {
  std::string name;
  int rate = 44100;
  int channels = 1;
  double length = 0.0;  // seconds; 0: until the last layer has faded
  bool loop = false;    // a loop of exactly `length` whose end runs into its start
  double peak = 0.5;    // the loudest sample, as a share of full scale
  double echoDelay = 0.0, echoMix = 0.0;
  std::vector<Layer> layers;
};

// Reads every sound of a description text; throws std::runtime_error naming `origin`, the line and the
// problem.
std::vector<SoundDescription> parseDescriptions(const std::string& text, const std::string& origin);

// The frequency of a note name such as "A4" or "C#5"; false when it is not one.
bool noteFrequency(const std::string& name, double& hz);

}  // namespace soundgen
