// A mono recording that notes and bursts of noise are mixed into. Times are in seconds.
#pragma once

#include <string>
#include <vector>

struct Partial {
  double ratio, level;
  double decay;  // The time in which it falls to about a third.
};

struct Instrument {
  double attack;
  std::vector<Partial> partials;
};

class Track {
 public:
  // In a loop, whatever rings past the end goes on at the start.
  Track(double seconds, int rate, bool loops = false);

  Track& Note(double start, double midiPitch, const Instrument& instrument, double level = 1);
  Track& Glide(double start, double length, double fromHz, double toHz, double level = 1);
  // Noise through a moving band. It is loudest at `peak`, a share of its length.
  Track& Swish(double start, double length, double fromHz, double toHz, double peak, double level = 1);
  Track& Reverb(double level);

  bool Save(const std::string& path, double peak) const;  // As a 16-bit WAV, scaled to that peak.

 private:
  void Add(double start, std::size_t offset, double value);

  std::vector<double> _samples;
  int _rate;
  bool _loops;
};
