/*
 * Turns the text of a description into a list of sounds, line by line, and stops with an exception
 * at the first problem. 'sound' and 'layer' append an entry and other keywords write to the entry
 * appended last, so the order of lines matters. Numeric settings pass a count check, number
 * parsing and a range check before they are stored. Rules that span several lines, such as a tune
 * fitting its loop, are checked once the whole text is read.
 */
#include "SoundDescription.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace soundgen {

namespace {

[[noreturn]] void fail(const std::string& origin, int line, const std::string& what) {
  throw std::runtime_error(origin + ":" + std::to_string(line) + ": " + what);
}

// The whole text must be used up, so '1.5x' fails. Infinity and NaN fail too, which matters
// because inRange tests with < and >, and NaN would get past both.
bool toNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

Wave toWave(const std::string& s, const std::string& origin, int line) {
  if (s == "sine") return Wave::Sine;
  if (s == "square") return Wave::Square;
  if (s == "triangle") return Wave::Triangle;
  if (s == "saw") return Wave::Saw;
  if (s == "noise") return Wave::Noise;
  fail(origin, line, "unknown wave '" + s + "' (sine, square, triangle, saw or noise)");
}

// Splits at the first '/', so 'C4+E4/2' gives two pitches for 2 beats, while 'C4' keeps the
// default of 1 beat. Beats must be above zero: voices in Synth.cpp moves its clock on by them, and
// a loop whose steps add up to nothing would never end.
Step toStep(const std::string& token, const std::string& origin, int line) {
  Step step;
  std::string pitches = token;
  const auto slash = token.find('/');
  if (slash != std::string::npos) {
    pitches = token.substr(0, slash);
    if (!toNumber(token.substr(slash + 1), step.beats) || step.beats <= 0)
      fail(origin, line, "bad beats in note '" + token + "'");
  }
  if (pitches == "r") return step;
  std::stringstream parts(pitches);
  std::string name;
  while (std::getline(parts, name, '+')) {
    double hz = 0;
    if (!noteFrequency(name, hz)) fail(origin, line, "bad note '" + name + "'");
    step.hz.push_back(hz);
  }
  return step;
}

}  // namespace

bool noteFrequency(const std::string& name, double& hz) {
  static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return false;
  int semi = semis[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') {
    ++semi;
    ++i;
  } else if (name[i] == 'b') {
    --semi;
    ++i;
  }
  if (i >= name.size() || name[i] < '0' || name[i] > '9' || i + 1 != name.size()) return false;
  // Semitones count from C and octave 4 starts at 60, so A4 is (4 + 1) * 12 + 9 = 69 and gives 440
  // Hz. Flats and sharps may cross an octave: Cb4 is 59, the same pitch as B3.
  const int midi = (name[i] - '0' + 1) * 12 + semi;
  hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
  return true;
}

std::vector<SoundDescription> parseDescriptions(const std::string& text, const std::string& origin) {
  std::vector<SoundDescription> sounds;
  std::stringstream lines(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(lines, raw)) {
    ++lineNo;
    // A comment starts at a word beginning with '#' (a sharp inside a note name is no comment).
    std::size_t hash = 0;
    // In 'notes F#5 # high' the first '#' follows a letter and is skipped; the second follows a
    // space and ends the line's content.
    while ((hash = raw.find('#', hash)) != std::string::npos &&
           !(hash == 0 || std::isspace(static_cast<unsigned char>(raw[hash - 1]))))
      ++hash;
    std::stringstream words(hash == std::string::npos ? raw : raw.substr(0, hash));
    std::string key;
    // Blank and comment-only lines still count in lineNo. A carriage return left by getline is
    // whitespace to >>, so it never reaches a key or value.
    if (!(words >> key)) continue;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);

    // Checks the count before anything is parsed, so callers may index the result up to the least
    // count without a test of their own.
    auto nums = [&](std::size_t least, std::size_t most) {
      if (args.size() < least || args.size() > most)
        fail(origin, lineNo,
             "'" + key + "' takes " + std::to_string(least) +
                 (most > least ? " to " + std::to_string(most) : "") + " values");
      std::vector<double> v;
      for (const auto& a : args) {
        double d = 0;
        if (!toNumber(a, d)) fail(origin, lineNo, "'" + a + "' is not a number");
        v.push_back(d);
      }
      return v;
    };
    auto inRange = [&](double v, double lo, double hi) {
      if (v < lo || v > hi) {
        std::ostringstream m;
        m << "'" << key << "' must be within " << lo << ".." << hi;
        fail(origin, lineNo, m.str());
      }
      return v;
    };

    if (key == "sound") {
      if (args.size() != 1) fail(origin, lineNo, "'sound' takes a name");
      for (char c : args[0])
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'))
          fail(origin, lineNo, "a sound name holds letters, digits, '_' and '-' only");
      // Two sounds of one name would write the same WAV file, the later over the earlier.
      for (const auto& s : sounds)
        if (s.name == args[0]) fail(origin, lineNo, "a second sound named '" + args[0] + "'");
      sounds.emplace_back().name = args[0];
      continue;
    }
    if (sounds.empty()) fail(origin, lineNo, "'" + key + "' before the first 'sound'");
    SoundDescription& s = sounds.back();
    if (key == "layer") {
      if (args.size() != 1) fail(origin, lineNo, "'layer' takes a wave");
      s.layers.emplace_back().wave = toWave(args[0], origin, lineNo);
      continue;
    }
    if (key == "rate") {
      s.rate = static_cast<int>(inRange(nums(1, 1)[0], 8000, 96000));
    } else if (key == "channels") {
      s.channels = static_cast<int>(inRange(nums(1, 1)[0], 1, 2));
    } else if (key == "length") {
      s.length = inRange(nums(1, 1)[0], 0.001, 60);
    } else if (key == "loop") {
      nums(0, 0);
      s.loop = true;
    } else if (key == "peak") {
      s.peak = inRange(nums(1, 1)[0], 0.01, 0.95);
    } else if (key == "echo") {
      auto v = nums(2, 2);
      s.echoDelay = inRange(v[0], 0.01, 2);
      s.echoMix = inRange(v[1], 0, 0.9);
    } else {
      if (s.layers.empty()) fail(origin, lineNo, "'" + key + "' is a layer's, before any 'layer'");
      Layer& l = s.layers.back();
      if (key == "at") {
        l.at = inRange(nums(1, 1)[0], 0, 60);
      } else if (key == "dur") {
        l.dur = inRange(nums(1, 1)[0], 0.001, 60);
      } else if (key == "pitch") {
        auto v = nums(1, 2);
        l.pitchHz = inRange(v[0], 1, 20000);
        // A single value resets the slide, so a later 'pitch 300' in the same layer cancels an
        // earlier 'pitch 300 600'.
        l.endHz = v.size() > 1 ? inRange(v[1], 1, 20000) : 0.0;
      } else if (key == "adsr") {
        auto v = nums(4, 4);
        l.attack = inRange(v[0], 0, 10);
        l.decay = inRange(v[1], 0, 10);
        l.sustain = inRange(v[2], 0, 1);
        l.release = inRange(v[3], 0, 10);
      } else if (key == "vibrato") {
        auto v = nums(2, 2);
        l.vibratoHz = inRange(v[0], 0, 50);
        l.vibratoSemitones = inRange(v[1], 0, 12);
      } else if (key == "tremolo") {
        auto v = nums(2, 2);
        l.tremoloHz = inRange(v[0], 0, 100);
        l.tremoloDepth = inRange(v[1], 0, 1);
      } else if (key == "lowpass") {
        l.lowpassHz = inRange(nums(1, 1)[0], 20, 20000);
      } else if (key == "gain") {
        l.gain = inRange(nums(1, 1)[0], 0, 4);
      } else if (key == "pan") {
        l.pan = inRange(nums(1, 1)[0], -1, 1);
      } else if (key == "seed") {
        // Zero is kept out because XorShift would stay at zero for good; the upper bound is the
        // largest 32-bit value, so the cast fits.
        l.seed = static_cast<std::uint32_t>(inRange(nums(1, 1)[0], 1, 4294967295.0));
      } else if (key == "duty") {
        l.duty = inRange(nums(1, 1)[0], 0.05, 0.95);
      } else if (key == "tempo") {
        l.tempo = inRange(nums(1, 1)[0], 20, 2000);
      } else if (key == "legato") {
        l.legato = inRange(nums(1, 1)[0], 0.05, 1);
      } else if (key == "bend") {
        l.bendSemitones = inRange(nums(1, 1)[0], -48, 48);
      } else if (key == "repeat") {
        l.repeat = static_cast<int>(inRange(nums(1, 1)[0], 1, 64));
      } else if (key == "notes") {
        if (args.empty()) fail(origin, lineNo, "'notes' takes at least one note");
        for (const auto& a : args) l.notes.push_back(toStep(a, origin, lineNo));
      } else {
        fail(origin, lineNo, "unknown keyword '" + key + "'");
      }
    }
  }
  // Waits for the end of the text because 'length', 'tempo' and 'loop' may come after the notes
  // they affect.
  for (const auto& s : sounds) {
    if (s.layers.empty()) throw std::runtime_error(origin + ": sound '" + s.name + "' has no layer");
    if (s.loop && s.length <= 0)
      throw std::runtime_error(origin + ": loop '" + s.name + "' needs a 'length'");
    // A tune that does not fit its loop a whole number of times would jump at the seam.
    for (const auto& l : s.layers) {
      if (!s.loop || l.notes.empty()) continue;
      double beats = 0;
      for (const auto& step : l.notes) beats += step.beats;
      // Eight beats at 120 per minute last 4 s, so a length of 8 gives 2 and passes, while 6 gives
      // 1.5 and fails. 'repeat' plays no part, as a loop fills its own span.
      const double times = s.length / (beats * 60.0 / l.tempo);
      if (l.at != 0 || std::abs(times - std::round(times)) > 1e-6 || std::round(times) < 1)
        throw std::runtime_error(origin + ": loop '" + s.name +
                                 "' has a tune that does not fit its length a whole number of times");
    }
  }
  return sounds;
}

}  // namespace soundgen
