/*
 * Mixes synthetic sounds into one buffer of samples and writes it as a WAV file. Note, Glide and
 * Swish compute a sample at a time and hand it to Add, which decides what happens beyond the end.
 * Reverb echoes only what is mixed so far, so it belongs after the sounds it should cover. Save
 * scales the result, so levels matter only relative to one another.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// After seven decay times exp(-7), about a thousandth of the level, is left, so a note can stop
// there.
constexpr double kDecaysToSilence = 7, kClosingFade = 0.2;

}  // namespace

Track::Track(double seconds, int rate, bool loops)
    : _samples(std::lround(seconds * rate)), _rate(rate), _loops(loops) {}

void Track::Add(double start, std::size_t offset, double value) {
  const std::size_t index = std::lround(start * _rate) + offset;
  if (_loops || index < _samples.size()) _samples[index % _samples.size()] += value;
}

Track& Track::Note(double start, double midiPitch, const Instrument& instrument, double level) {
  const double hz = 440 * std::exp2((midiPitch - 69) / 12);
  for (const Partial& partial : instrument.partials) {
    // Above half the sample rate a partial would fold back as a false lower tone. The limit keeps
    // a margin: 9922.5 Hz at a rate of 22050.
    if (hz * partial.ratio > _rate * 0.45) continue;
    for (std::size_t i = 0; i < partial.decay * kDecaysToSilence * _rate; ++i) {
      const double t = double(i) / _rate;
      const double envelope = (1 - std::exp(-t / instrument.attack)) * std::exp(-t / partial.decay);
      Add(start, i, level * partial.level * envelope * std::sin(kTurn * hz * partial.ratio * t));
    }
  }
  return *this;
}

Track& Track::Glide(double start, double length, double fromHz, double toHz, double level) {
  double phase = 0;
  for (std::size_t i = 0; i < length * _rate; ++i) {
    const double along = i / (length * _rate);
    // The phase is summed sample by sample because the pitch keeps changing; sin(kTurn * hz * t)
    // with a changing hz would sweep too far.
    phase += kTurn * fromHz * std::pow(toHz / fromHz, along) / _rate;
    Add(start, i, level * std::min(1.0, i / (0.002 * _rate)) * std::pow(1 - along, 2.5) * std::sin(phase));
  }
  return *this;
}

Track& Track::Swish(double start, double length, double fromHz, double toHz, double peak, double level) {
  std::uint32_t noise = 1;
  double low = 0, band = 0, smooth = 0;
  for (std::size_t i = 0; i < length * _rate; ++i) {
    const double along = i / (length * _rate);
    const double tuning = 2 * std::sin(kTurn / 2 * fromHz * std::pow(toHz / fromHz, along) / _rate);
    noise = noise * 1664525 + 1013904223;
    low += tuning * band;
    band += tuning * (noise / 2147483648.0 - 1 - low - band);
    smooth += (band - smooth) * 0.5;
    // With a peak of 0 or 1, the branch that would divide by zero is not taken.
    const double envelope = along < peak ? along / peak : (1 - along) / (1 - peak);
    Add(start, i, level * envelope * envelope * smooth);
  }
  return *this;
}

Track& Track::Reverb(double level) {
  // The copy keeps the echoes from echoing one another. Their level shrinks and flips its sign:
  // 0.25, -0.18, 0.13.
  const std::vector<double> dry = _samples;
  for (double delay : {0.043, 0.071, 0.113, 0.167, 0.229, 0.307, 0.401}) {
    for (std::size_t i = 0; i < dry.size(); ++i) Add(delay, i, dry[i] * level);
    level *= -0.72;
  }
  return *this;
}

bool Track::Save(const std::string& path, double peak) const {
  std::ofstream file(path, std::ios::binary);
  const auto put = [&](long value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> 8 * i));
  };
  const long count = _samples.size();
  file << "RIFF";
  put(36 + 2 * count, 4);
  file << "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM.
  put(1, 2);  // Channels.
  put(_rate, 4);
  put(2 * _rate, 4);
  put(2, 2);
  put(16, 2);
  file << "data";
  put(2 * count, 4);

  // Starting above zero keeps a silent track from dividing by zero.
  double loudest = 1e-9;
  for (double sample : _samples) loudest = std::max(loudest, std::abs(sample));
  for (long i = 0; i < count; ++i) {
    // The last fifth fades to exactly 0 at the final sample, so a sound cut off by the end does
    // not click. A loop has to run on into its start, so it keeps its level.
    const double fade = _loops ? 1 : std::min(1.0, (count - 1 - i) / (kClosingFade * count));
    put(std::lround(_samples[i] / loudest * peak * fade * 32767), 2);
  }
  return static_cast<bool>(file.flush());
}
