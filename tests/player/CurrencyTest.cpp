/*
 * Exercises balances from the first start to damaged saves. Each balance is an integer preference
 * under the currency's own name, and key_saved_currency_data holds the list of those names as
 * JSON. Tests that need a fresh load construct a CurrencyManager, which reads the same preferences
 * as the static Currency calls.
 */
#include "player/currency/Currency.h"

#include <climits>
#include <set>

#include "platform/Prefs.h"
#include "player/currency/CurrencyManager.h"
#include "player/currency/CurrencyNames.h"
#include "player/profile/Profile.h"
#include "support/EngineTest.h"
#include "ui/images/Images.h"

namespace {

using enum ECurrency;
using CurrencyTest = EngineTest;

// The starting 5000 coins exist from the beginning, but the second argument asks for the value to
// show, which is 0 until something is increased. An increase of gems by 0 is enough to reveal
// them.
TEST_F(CurrencyTest, ANewPlayerSeesNoCoinsUntilTheFirstIncrease) {
  EXPECT_EQ(Currency::GetCurrencyValue(coin), 5000);
  EXPECT_FALSE(Prefs::HasKey("coin"));
  Currency::SetCurrencyValue(gem, 3);
  EXPECT_EQ(Currency::GetCurrencyValue(coin, true), 0);

  Currency::IncreaseCurrency(gem, 0);
  EXPECT_EQ(Currency::GetCurrencyValue(coin, true), 5000);
  Restart();
  EXPECT_EQ(Prefs::GetString("key_saved_currency_data"), R"(["coin","gem","none"])");
  EXPECT_EQ(CurrencyManager().GetCurrencyValue("gem", true), 3);
}

// The steps give 5000 - 5050, then -5, both held at 0. Taking away INT_MIN adds more than an int
// can hold and stops at INT_MAX, where one more coin changes nothing. An event comes every time,
// even for an unchanged balance.
TEST_F(CurrencyTest, BalancesStayBetweenZeroAndTheLimit) {
  std::vector<int> reported;
  Currency::OnCurrencyUpdated.Subscribe([&](const std::string& name, int balance) {
    // Listeners may read the preference, so it has to be stored before the event is raised.
    EXPECT_EQ(Prefs::GetInt(name), balance);
    reported.push_back(balance);
  });
  Currency::DecreaseCurrency(coin, 5050);
  Currency::SetCurrencyValue(coin, -5);
  Currency::DecreaseCurrency(coin, INT_MIN);
  Currency::IncreaseCurrency(coin, 1);
  EXPECT_EQ(reported, (std::vector{0, 0, INT_MAX, INT_MAX}));
}

TEST_F(CurrencyTest, ADamagedListOfNamesLosesNoCoin) {
  Prefs::SetInt("coin", 77);
  // The lists are cut off, empty, of the wrong type, or lacking the coin.
  for (const auto* names : {"[\"co", "[]", "[1]", "[\"gem\"]"}) {
    Prefs::SetString("key_saved_currency_data", names);
    EXPECT_EQ(CurrencyManager().GetCurrencyValue("coin"), 77) << names;
  }
}

TEST_F(CurrencyTest, ADamagedListOfNamesOverwritesNoOtherPreference) {
  const std::string game = R"({"PlayerList":[]})";
  Prefs::SetString("key_game_saved_data", game);
  Prefs::SetFloat("morvathspeed", 2.5f);
  // The second and third names belong to a string and a float preference, so treating them as
  // balances would destroy other data.
  Prefs::SetString("key_saved_currency_data", R"(["coin","key_game_saved_data","morvathspeed","ruby"])");
  CurrencyManager wallet;
  wallet.IncreaseCurrency("coin", 1);
  EXPECT_EQ(Prefs::GetString("key_game_saved_data"), game);
  EXPECT_EQ(Prefs::GetFloat("morvathspeed"), 2.5f);
  EXPECT_EQ(CurrencyManager().GetCurrencyValue("coin"), 5001);
  EXPECT_EQ(Prefs::GetInt("ruby", -1), 0);  // A balance never stored is one still.
}

// The 8100 xp make the player level 10. With 200 draws over five values, missing one of them is
// very unlikely.
TEST_F(CurrencyTest, AdRewardsGrowWithTheLevelAboveAFloor) {
  EXPECT_EQ(Currency::GetRewardCurrencyValue(coin), 1000);
  Profile::SetPlayerStats(EPlayerStats::xp, 8100);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(Currency::GetRewardCurrencyValue(gem));
  EXPECT_EQ(drawn, (std::set{15, 20, 25, 30, 35}));
}

// Zero coins and 49 coins share the small heap, and a single coin or gem has a picture of its own.
TEST_F(CurrencyTest, EveryAmountHasAShippedPicture) {
  const std::tuple<int, ECurrency, std::string> cases[] = {
      {0, coin, "coin_small_heap"}, {1, coin, "coin"}, {49, coin, "coin_small_heap"},
      {50, none, "coin_multiple"},  {1, gem, "gem"},   {2, gem, "gem_heap"}};
  for (const auto& [amount, currency, name] : cases) {
    EXPECT_EQ(CurrencyNames::GetCurrencyImage(amount, currency), name);
    EXPECT_TRUE(Image::Exists(Images::GetImage(name))) << name;
  }
}

}  // namespace
