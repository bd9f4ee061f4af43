// Synthesises the game's sounds into a folder. All are in C major, so that they agree with the music.
#include <array>
#include <cstdio>

#include "Track.h"

namespace {

const Instrument kBell{0.001, {{1, 1, 0.22}, {2, 0.3, 0.12}, {3, 0.12, 0.07}, {4.2, 0.05, 0.03}}};
const Instrument kCoin{0.0005, {{1, 1, 0.06}, {2.76, 0.25, 0.03}, {5.4, 0.08, 0.012}}};
const Instrument kMarimba{0.002, {{1, 1, 0.16}, {4, 0.22, 0.04}, {10, 0.03, 0.01}}};
const Instrument kWood{0.0004, {{1, 1, 0.009}, {2.4, 0.35, 0.005}}};
const Instrument kHorn{0.025,
                       {{1, 1, 0.35}, {2, 0.55, 0.28}, {3, 0.3, 0.2}, {4, 0.14, 0.14}, {5, 0.06, 0.1}}};
const Instrument kPiano{0.004, {{1, 1, 0.7}, {2, 0.25, 0.4}, {3, 0.07, 0.22}, {4, 0.03, 0.1}}};
const Instrument kBass{0.012, {{1, 1, 0.8}, {2, 0.35, 0.45}, {3, 0.08, 0.25}}};
// Two tones 0.3 percent apart drift in and out of step, about once a second at 330 Hz, which makes
// the pad waver. It rings for 1.4 * 7 = 9.8 s, more than three bars of Music.
const Instrument kPad{0.9, {{1, 1, 1.4}, {1.003, 0.6, 1.4}, {2, 0.12, 1}}};

Track Effect(double seconds) { return {seconds, 44100}; }

// Note i starts at i * step, so four pitches 0.13 apart start at 0, 0.13, 0.26 and 0.39 s. What
// rings past the given seconds is dropped, since effects do not loop.
Track Run(double seconds, const Instrument& instrument, double step, const std::vector<int>& pitches) {
  Track track = Effect(seconds);
  for (std::size_t i = 0; i < pitches.size(); ++i) track.Note(i * step, pitches[i], instrument);
  return track;
}

Track Fanfare() {
  Track track = Run(1.7, kHorn, 0.11, {67, 72, 76});
  // The chord enters at 0.36 s, slightly later than the 0.33 s at which a fourth note of the run
  // would fall. A bell doubles each pitch an octave higher.
  for (int pitch : {60, 67, 76, 79}) track.Note(0.36, pitch, kHorn, 0.7).Note(0.36, pitch + 12, kBell, 0.3);
  return track.Reverb(0.25);
}

Track LevelUp() {
  Track track = Run(1.6, kBell, 0.07, {72, 76, 79, 84, 88, 91});
  for (int pitch : {60, 72, 79, 88, 96}) track.Note(0.48, pitch, kPiano, 0.5);
  return track.Reverb(0.3);
}

Track Music() {
  struct Bar {
    int bass;
    std::array<int, 4> chord;
    std::array<int, 4> tune;  // A note a beat; 0 rests.
  };
  constexpr Bar kBars[] = {
      {48, {55, 59, 62, 64}, {76, 0, 79, 74}},  {45, {55, 57, 60, 64}, {72, 0, 0, 76}},
      {41, {53, 57, 60, 64}, {81, 0, 79, 76}},  {43, {55, 59, 62, 64}, {74, 0, 0, 0}},
      {40, {55, 59, 62, 67}, {71, 74, 79, 0}},  {45, {55, 57, 60, 64}, {76, 0, 72, 0}},
      {38, {53, 57, 60, 64}, {69, 72, 77, 76}}, {43, {53, 57, 59, 62}, {74, 0, 0, 0}},
      {41, {53, 57, 60, 64}, {81, 0, 84, 81}},  {40, {55, 59, 62, 67}, {79, 0, 76, 0}},
      {38, {53, 57, 60, 65}, {77, 76, 72, 69}}, {43, {53, 55, 60, 62}, {74, 0, 0, 0}},
  };
  // An offbeat falls at 0.58 of a beat, which is 0.406 s in place of an even 0.35 s.
  constexpr double kBeat = 0.7, kSwing = 0.58;
  // Twelve bars of 2.8 s make 33.6 s. Looping carries the ring of the last bars into the first, so
  // repeating the file leaves no gap.
  Track track(std::size(kBars) * 4 * kBeat, 22050, true);
  double start = 0;
  for (const Bar& bar : kBars) {
    track.Note(start, bar.bass, kBass, 0.8).Note(start + (2 + kSwing) * kBeat, bar.bass + 7, kBass, 0.35);
    for (int beat = 0; beat < 4; ++beat) {
      const double at = start + beat * kBeat;
      // This uses the start of the bar and not of the beat: each pass adds one of four chord notes
      // that sound together.
      track.Note(start, bar.chord[beat], kPad, 0.2);
      // The piano breaks the chord up in the order 0, 2, 1, 3, twice a bar: 55, 62, 59, 64 in the
      // first one.
      track.Note(at, bar.chord[beat % 2], kPiano, 0.22)
          .Note(at + kSwing * kBeat, bar.chord[2 + beat % 2], kPiano, 0.17);
      if (bar.tune[beat]) track.Note(at, bar.tune[beat], kPiano, 0.42);
    }
    start += 4 * kBeat;
  }
  return track.Reverb(0.3);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return std::fputs("Usage: make_sounds FOLDER\n", stderr), 2;
  // Tracks are held by value because the chained calls return a reference to a temporary that is
  // gone once the array is initialised. Save scales each track to its peak, so these numbers set
  // how loud the sounds are against each other.
  const struct {
    const char* name;
    double peak;
    Track track;
  } sounds[] = {
      {"click", 0.5, Effect(0.07).Note(0, 84, kWood).Glide(0, 0.05, 520, 330, 0.6)},
      {"tick", 0.35, Effect(0.05).Note(0, 93, kWood)},
      {"pop", 0.55, Effect(0.1).Glide(0, 0.1, 340, 1100)},
      {"coin", 0.45, Run(0.32, kCoin, 0.055, {91, 96})},
      {"blast", 0.7, Effect(0.7).Glide(0, 0.4, 150, 45).Swish(0, 0.7, 1800, 160, 0.01, 2)},
      {"card_spread", 0.5, Effect(0.1).Swish(0, 0.08, 3800, 1700, 0.15).Glide(0.02, 0.04, 240, 150, 0.15)},
      {"card_swap", 0.4, Effect(0.22).Swish(0, 0.22, 800, 2600, 0.45)},
      {"notification", 0.5, Run(0.9, kBell, 0.12, {81, 88}).Reverb(0.2)},
      {"round_complete", 0.6,
       Run(1.1, kMarimba, 0.11, {67, 72, 74, 79}).Note(0.33, 64, kMarimba).Reverb(0.2)},
      {"game_completed", 0.7, Fanfare()},
      {"level_up", 0.65, LevelUp()},
      {"city_unlock", 0.6,
       Run(1.3, kBell, 0.13, {77, 84, 81, 89}).Swish(0, 0.6, 900, 5000, 0.7, 0.6).Reverb(0.3)},
      {"music", 0.45, Music()},
  };
  for (const auto& sound : sounds) {
    const std::string path = std::string(argv[1]) + "/" + sound.name + ".wav";
    // The first failure ends the run, and files written before it stay. The folder has to exist,
    // since opening a file does not create it.
    if (!sound.track.Save(path, sound.peak)) return std::perror(path.c_str()), 1;
  }
}
