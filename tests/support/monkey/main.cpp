// morvath_drive with a Monkey inside, and these commands on top. Each answers with the monkey's tally so far.
//   romp N      N steps in all moods; it may quit the app
//   explore N   N curious steps
//   play N      earnest steps until N more cards have been played
//   draw        from now on it also draws what it meets
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "core/state/TavrinConstants.h"
#include "game/rules/SaveStateMorvath.h"
#include "platform/Prefs.h"
#include "support/app/Driver.h"
#include "support/monkey/Monkey.h"

namespace {

int CardsPlayed() {
  const auto game = ParseSaveState(Prefs::GetString(TavrinConstants::Key::KEY_GAME_SAVED_DATA));
  return game ? game->AllthrownCardlist.size() : 0;
}

void Play(Monkey& monkey, int cards) {
  int played = CardsPlayed();
  for (int steps = 100 * cards + 1500; cards > 0; --steps) {
    if (steps == 0) throw Broken("no card gets played");
    monkey.Step(Monkey::Mood::earnest);
    const int before = std::exchange(played, CardsPlayed());
    cards -= std::max(0, played - before);
  }
}

std::string Execute(Driver& driver, Monkey& monkey, const std::string& line) {
  std::string command;
  int count = 0;
  std::istringstream(line) >> command >> count;
  monkey.staysAround = command != "romp";
  nlohmann::json answer;
  try {
    if (command == "romp") {
      while (count-- > 0) monkey.Step();
    } else if (command == "explore") {
      while (count-- > 0) monkey.Step(Monkey::Mood::curious);
    } else if (command == "play") {
      Play(monkey, count);
    } else if (command == "draw") {
      monkey.draws = true;
    } else {
      return driver.Execute(line);
    }
    answer = monkey.Seen();
  } catch (const Broken& broken) {
    answer["error"] = broken.what() + ("; " + Screen::Read().Describe());
  }
  return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// Long stacks and a large quarantine would take much of its time. ASAN_OPTIONS overrides these.
extern "C" const char* __asan_default_options() { return "malloc_context_size=4:quarantine_size_mb=32"; }

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  Driver driver(arguments);
  Monkey monkey(Options::Parse(arguments, true).platform.seed.value_or(0));
  for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);)
    std::cout << Execute(driver, monkey, line) << std::endl;
}
