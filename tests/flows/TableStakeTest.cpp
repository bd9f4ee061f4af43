/*
 * Follows one stake from the server's table list to the player's purse: the tile in the menu, the
 * saved game, the resume after a kill, and the loss on leaving. The same flow runs for each
 * `Stake`, and the values lie around `kMaxStake`, above which a served stake is played as the
 * maximum.
 */
#include <fmt/core.h>

#include <climits>

#include "core/state/TavrinConstants.h"
#include "support/app/FlowTest.h"
#include "support/app/MenuTest.h"

namespace {

struct Stake {
  int served, played;
  const char* shown;  // On the table's tile.
};
void PrintTo(const Stake& stake, std::ostream* out) { *out << stake.served << " played as " << stake.played; }

// A table served with this stake is entered by a player who can pay any, played until cards are on the felt,
// and killed.
class TableStakeTest : public MenuTest<FlowTest>, public testing::WithParamInterface<Stake> {
 protected:
  static constexpr int kRich = INT_MAX;
};

TEST_P(TableStakeTest, IsPlayedAndChargedAsTheResumeTakesIt) {
  const auto [served, played, shown] = GetParam();
  // Doubled braces come out as single ones, giving for example `{"entryFeeList": [150000000]}`.
  remote["game_location"] = fmt::format(R"({{"entryFeeList": [{}]}})", served);
  SetPref("coin", kRich);
  OpenMenu();
  EXPECT_TRUE(ShowsText(shown));
  ChooseTable(1);
  Tap("BtnStart");
  // Six cards are one full trick and half of the next. The condition asks for at least six because
  // play may move on between two looks at the save.
  PlayUntil([&](const Screen&) { return SavedGame() && SavedGame()->AllthrownCardlist.size() >= 6; });
  EXPECT_EQ(SavedGame()->EntryFee, played);
  Kill();

  Start();
  WaitFor("PanelLoadingSavedGame");
  EXPECT_EQ(Scene(), "Morvath");
  WaitUntil([](const Screen& screen) { return !screen.Find("PanelLoadingSavedGame"); });
  Back();
  WaitForText(fmt::format("You will lose {}", played));
  Tap("ExitConfirmButton");
  WaitForScene(kMenu);
  // Exactly one stake is gone, even after the kill: with 150,000,000 played, 2,147,483,647 becomes
  // 1,997,483,647.
  EXPECT_EQ(Coins(), kRich - played);
  EXPECT_FALSE(SavedGame());
}

// The maximum and the value one below it look alike on the tile, so only the saved fee and the
// coins tell them apart.
INSTANTIATE_TEST_SUITE_P(
    , TableStakeTest,
    testing::Values(Stake{300'000'000, TavrinConstants::kMaxStake, "268.4M"},
                    Stake{INT_MAX, TavrinConstants::kMaxStake, "268.4M"},
                    Stake{TavrinConstants::kMaxStake, TavrinConstants::kMaxStake, "268.4M"},
                    Stake{TavrinConstants::kMaxStake - 1, TavrinConstants::kMaxStake - 1, "268.4M"},
                    Stake{150'000'000, 150'000'000, "150M"}),
    [](const auto& info) { return "Served" + std::to_string(info.param.served); });

}  // namespace
