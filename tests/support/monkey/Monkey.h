// Uses the running app at random, and has a Watchdog look after every step. The same seed takes the same
// steps, which go to the log. Its moods make it both thorough and unruly:
//   earnest: plays cards, which proves that there was a way on from wherever the last mood left it;
//   curious: taps what it has tapped least, and waits for the outcome;
//   frantic: anything that a player or a device can do, too fast.
#pragma once

#include <map>
#include <random>

#include "engine/scene/Event.h"
#include "support/monkey/EarnestPlayer.h"
#include "support/monkey/Watchdog.h"

class Monkey {
 public:
  enum class Mood { earnest, curious, frantic };
  using Tally = std::map<std::string, int>;

  explicit Monkey(std::uint64_t seed);
  ~Monkey() { _events.Leave(); }

  // These throw Broken, and do nothing once the app has quit.
  void Step();  // In moods of its own.
  void Step(Mood mood);

  // How often it has met each "panel NAME", "tap NAME" and analytics "event NAME", and its "steps".
  const Tally& Seen() const { return _seen; }
  int Count(const std::string& what) const { return _seen.contains(what) ? _seen.at(what) : 0; }

  bool staysAround = false;  // Unless it is earnest, it neither quits nor picks a table.
  bool draws = false;        // Each new panel, and now and then besides. It takes longer than all the rest.

 private:
  void ChangeMood();
  void Explore();
  void Misbehave();
  void TapControl(bool preferRare);
  void Rest(double seconds);
  void Look();

  int Below(int limit) { return _random() % limit; }
  Vec2 AnyPixel();
  template <class T>
  T OneOf(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }

  std::mt19937_64 _random;
  Mood _mood = Mood::curious;
  int _stepsInMood = 0;
  bool _hasGotOn = false;
  Screen _screen;
  EarnestPlayer _player;
  Watchdog _watchdog;
  Tally _seen;
  std::vector<std::string> _openPanels;
  Subscription _events;
};
