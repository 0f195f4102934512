#include "Render.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double inaudible = 1e-4;
constexpr double highestHertz = 12000;

size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * sampleRate)); }

double Amplitude(double decibels) { return std::pow(10, decibels / 20); }

// Rises from 0 to 1 without a corner, which would be heard as a click.
double Ease(double progress) {
  const double x = std::clamp(progress, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

// From -1 to 1. The standard's distributions differ between libraries, and every build should sound the same.
double Jitter(std::minstd_rand& random) { return 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1; }

// A state-variable filter that stays stable while its centre slides.
class BandPass {
 public:
  double Next(double input, double hertz, double width) {
    const double tuning = std::tan(pi * std::min(hertz, highestHertz) / sampleRate);
    const double band = (bandState_ + tuning * (input - lowState_)) / (1 + tuning * (tuning + width));
    bandState_ = 2 * band - bandState_;
    lowState_ += 2 * tuning * band;
    // Scaled so that noise comes out about as strong as a sine, whatever the band.
    return band * std::sqrt(width / tuning);
  }

 private:
  double bandState_ = 0;
  double lowState_ = 0;
};

class LowPass {
 public:
  explicit LowPass(double hertz) : share_(1 - std::exp(-2 * pi * hertz / sampleRate)) {}
  double Next(double input) { return state_ += share_ * (input - state_); }

 private:
  double share_;
  double state_ = 0;
};

// The note's frequency at each of its samples.
Samples PitchCurve(const Instrument& instrument, double hertz, size_t length) {
  Samples curve(length, hertz);
  if (instrument.glideSemitones == 0 && instrument.vibratoSemitones == 0) return curve;
  for (size_t i = 0; i < length; ++i) {
    const double time = static_cast<double>(i) / sampleRate;
    const double glide = instrument.glideSemitones * std::exp(-time / instrument.glideSeconds);
    // Like a player's, the vibrato sets in only once the note stands.
    const double vibrato =
        instrument.vibratoSemitones * Ease(2 * time) * std::sin(2 * pi * instrument.vibratoHertz * time);
    curve[i] *= std::exp2((glide + vibrato) / 12);
  }
  return curve;
}

void AddPartial(Samples& tone, const Partial& partial, const Samples& pitch, std::minstd_rand& random) {
  const double fade = std::exp(-1 / (partial.fadeSeconds * sampleRate));
  double level = partial.level;
  double phase = 0;
  BandPass band;
  for (size_t i = 0; i < tone.size() && level > inaudible; ++i, level *= fade) {
    const double hertz = pitch[i] * partial.ratio;
    if (partial.noiseWidth > 0) {
      tone[i] += level * band.Next(Jitter(random), hertz, partial.noiseWidth);
    } else {
      tone[i] += level * std::sin(phase);
      phase += 2 * pi * hertz / sampleRate;
    }
  }
}

Samples PlayNote(const Instrument& instrument, double hertz, double seconds, std::minstd_rand& random) {
  const double end = seconds + instrument.releaseSeconds;
  Samples tone(SampleCount(end));
  const Samples pitch = PitchCurve(instrument, hertz, tone.size());
  for (const Partial& partial : instrument.partials) {
    if (hertz * partial.ratio < highestHertz) AddPartial(tone, partial, pitch, random);
  }
  for (size_t i = 0; i < tone.size(); ++i) {
    const double time = static_cast<double>(i) / sampleRate;
    tone[i] *= Ease(time / instrument.attackSeconds) * Ease((end - time) / instrument.releaseSeconds);
  }
  return tone;
}

Samples PlayVoices(const Recipe& recipe) {
  std::minstd_rand random;
  Samples mix;
  for (const Voice& voice : recipe.voices) {
    for (const Note& note : voice.notes) {
      const Samples tone = PlayNote(voice.instrument, note.hertz, note.steps * recipe.stepSeconds, random);
      const size_t start = SampleCount(note.startStep * recipe.stepSeconds);
      const double touch = voice.level * (1 + 0.1 * Jitter(random));  // no hand strikes twice alike
      mix.resize(std::max(mix.size(), start + tone.size()));
      for (size_t i = 0; i < tone.size(); ++i) mix[start + i] += touch * tone[i];
    }
  }
  return mix;
}

// The cave: eight echoes of unrelated lengths that feed each other and grow duller at every turn.
void AddReverb(Samples& mix, double level, double seconds) {
  struct Echo {
    Samples line;
    double gain;
    LowPass wall{4500};
    double heard = 0;
  };
  std::vector<Echo> echoes;
  for (const size_t length : {743, 1013, 1289, 1571, 1907, 2311, 2749, 3271}) {
    echoes.push_back({Samples(length), Amplitude(-60.0 * static_cast<double>(length) / (seconds * sampleRate))});
  }
  const auto count = static_cast<double>(echoes.size());

  LowPass lows(400);
  mix.resize(mix.size() + SampleCount(1.5 * seconds));
  for (size_t i = 0; i < mix.size(); ++i) {
    double sum = 0;
    for (Echo& echo : echoes) sum += echo.heard = echo.gain * echo.wall.Next(echo.line[i % echo.line.size()]);
    const double sent = mix[i] - lows.Next(mix[i]);  // bass notes would boom
    // Taking twice the mean from each scatters the echoes without adding energy.
    double sign = 1;
    for (Echo& echo : echoes) {
      echo.line[i % echo.line.size()] = sign * sent + echo.heard - 2 * sum / count;
      sign = -sign;
    }
    mix[i] += level * sum / std::sqrt(count);
  }
}

// Lays whatever still rings at the loop's end over its beginning, so that the end leads into it without a seam.
void WrapTail(Samples& mix, const Recipe& recipe) {
  const double steps = recipe.voices.front().steps;
  if (std::ranges::any_of(recipe.voices, [&](const Voice& voice) { return std::abs(voice.steps - steps) > 1e-6; })) {
    throw std::runtime_error("the voices of sound " + recipe.name + " differ in length");
  }
  const size_t length = SampleCount(steps * recipe.stepSeconds);
  for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

double Peak(const Samples& mix) {
  return std::abs(std::ranges::max(mix, {}, [](double x) { return std::abs(x); }));
}

void TrimTail(Samples& mix) {
  const double floor = Peak(mix) * Amplitude(-54);
  while (std::abs(mix.back()) < floor) mix.pop_back();
  const size_t fade = mix.size() / 8;
  for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= Ease(static_cast<double>(i) / static_cast<double>(fade));
}

// The strength of the loudest fifth of a second, weighted roughly as the ear does: lows count less, highs more.
double Loudness(const Samples& mix) {
  const size_t window = SampleCount(0.2);
  LowPass lows(120), body(1500);
  Samples energy(mix.size());
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < mix.size(); ++i) {
    const double heard = mix[i] - lows.Next(mix[i]) + 0.6 * (mix[i] - body.Next(mix[i]));
    sum += energy[i] = heard * heard;
    if (i >= window) sum -= energy[i - window];
    loudest = std::max(loudest, sum);
  }
  return std::sqrt(loudest / static_cast<double>(window));
}

}  // namespace

Samples Render(const Recipe& recipe) {
  Samples mix = PlayVoices(recipe);
  if (!(Loudness(mix) > inaudible)) throw std::runtime_error("sound " + recipe.name + " is silent");
  if (recipe.reverbSeconds > 0) AddReverb(mix, recipe.reverbLevel, recipe.reverbSeconds);
  if (recipe.loops) {
    WrapTail(mix, recipe);
  } else {
    TrimTail(mix);
  }

  const double gain = Amplitude(recipe.loudnessDecibels) / Loudness(mix);
  for (double& sample : mix) sample *= gain;
  // The headroom lets a few sounds and the music play together.
  if (Peak(mix) > Amplitude(-6)) throw std::runtime_error("sound " + recipe.name + " peaks above -6 dB");
  return mix;
}
