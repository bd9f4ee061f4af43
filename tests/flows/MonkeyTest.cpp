// A short run of the monkey for each kind of player. scripts/monkey repeats it with other seeds and lengths.
#include <fmt/core.h>

#include <climits>

#include "core/state/TavrinConstants.h"
#include "game/rules/Constant.h"
#include "game/rules/Deck.h"
#include "support/app/SavedGames.h"
#include "support/monkey/MonkeyFixture.h"

namespace {

// Lets a random player loose on the game, once for each kind of player in kPlayers, through many
// short lives on the same stored data. BreaksNothing sets up the player and then repeats Live,
// which picks a date, a window size and a seed, starts the game, romps and ends it by a kill or a
// quit. Between lives it sometimes stores a game near its end. The counts in `tally` add up over
// the lives and decide when the run is over.
struct Player {
  const char* name;
  int level = 0, coins = 0, gems = 0;  // Level 0: the first start.
  bool testMode = false, manyAds = false;

  friend void PrintTo(const Player& player, std::ostream* out) { *out << player.name; }
};

// The rich player stands just below the top of int, so that a gain of more than 1000 coins or 3
// gems would overflow if it were simply added.
constexpr Player kPlayers[] = {{"Newcomer"},
                               {"Poor", 12, 40, 0},
                               {"Rich", 60, INT_MAX - 1000, INT_MAX - 3},
                               {"Developer", 5, 20'000, 10, true},
                               {"ShownManyAds", 20, 50'000, 3, false, true}};

constexpr auto kEagerAds = R"({
  "int_ad_rule_for_game_discard_v1": {"interval": 0, "min_session_duration": 0},
  "int_ad_rule_for_game_end_v1": {"interval": 0, "min_session_duration": 0},
  "int_ad_rule_for_game_start_v1": {"interval": 0, "min_session_duration": 0},
  "int_ad_rule_for_new_game_v1": {"interval": 0, "min_session_duration": 0},
  "rec_banner_ad_rule": {"interval": 0, "min_session_duration": 0, "delay_close_btn": 1},
  "rewarded_ads_interval": 0,
  "reward_popup_priority": {"priority_array": [1, 2, 3, 4], "cycle_priority": true}})";

class MonkeyTest : public MonkeyFixture, public testing::WithParamInterface<Player> {
 protected:
  // From 0 to limit - 1; the limit must be above 0.
  int Below(int limit) { return _random() % limit; }

  // The ends of rounds and games are rare otherwise. With one suit each, a bid of 8 wins at once.
  void SaveAGameNearItsEnd() {
    // 47 cards are 11 tricks and 3 cards of the twelfth, so 5 throws end the round. Two in three
    // of these games are in the last round, and one in four has the bid of 8.
    GameSketch sketch{.round = Below(3) ? 5 : 2, .bids = {Below(4) ? 3 : 8, 2, 2, 2}, .cardsPlayed = 47};
    if (Below(2)) sketch.hands = DealHands(FirstGameDeck(1 + Below(5)), sketch.round);
    WithData([&] {
      Prefs::SetString(TavrinConstants::Key::KEY_GAME_SAVED_DATA, WriteSaveState(MakeSavedGame(sketch)));
    });
  }

  // From a start to a kill or a quit.
  void Live(int steps) {
    seed = _random();
    // The day moves by -1 to +3, so the clock can also go back between lives; February 2027 ends
    // on the 28th.
    _day = std::clamp(_day + Below(5) - 1, 1, 28);
    // Starts are two minutes before a full hour, and at least half of them before midnight, so
    // that the day can change during play.
    clock = fmt::format("2027-02-{:02}T{:02}:58:00", _day, Below(2) ? 23 : Below(24));
    size = std::array{"1280x720", "960x720", "1680x720"}[Below(3)];
    Start();
    if (Below(10) == 0) DrawFromNowOn();
    for (const auto& [what, count] : Romp(steps)) tally[what] += count;
    Below(4) ? Kill() : Quit();
  }

  Monkey::Tally tally;

 private:
  // The name gives each player a sequence of their own, and the same seed repeats it.
  std::mt19937_64 _random{std::hash<std::string>()(GetParam().name) + MonkeySeed()};
  int _day = 1;
};

TEST_P(MonkeyTest, BreaksNothing) {
  const Player& player = GetParam();
  if (player.level > 0) SetPlayer(player.level, player.coins, player.gems);
  if (player.testMode) settings = R"({"testMode": true})";
  if (player.manyAds) ServeRemoteValues(kEagerAds);
  WithData([] { Prefs::SetFloat(Constant::MorvathGameSpeed, 2.2f); });

  const int steps = IsLongRun() ? 2000 : 300;
  while (tally["steps"] < steps && !HasFailure()) {
    // The first life goes without a sketched game, so that a newcomer meets a true first start.
    if (tally["starts"]++ > 0 && Below(2) == 0) SaveAGameNearItsEnd();
    // A life has 20 to 319 steps in a short run and 20 to 1019 in a long one, cut to what is left.
    Live(std::min(steps - tally["steps"], 20 + Below(std::min(steps, 1000))));
  }
  for (const auto& [what, count] : tally) fmt::print("tally {} {}\n", count, what);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::ValuesIn(kPlayers),
                         [](const auto& info) { return info.param.name; });

}  // namespace
