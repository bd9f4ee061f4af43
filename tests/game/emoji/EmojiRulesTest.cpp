/*
 * Checks two rules of the emoji picker without a table: whether a balance allows an emoji, and
 * which emoji are offered in what order.
 */
#include <gtest/gtest.h>

#include "game/emoji/EmojiData.h"

namespace {

TEST(EmojiRules, CoinsMustExceedTheStakeAndGemsMustCoverThePrice) {
  const EmojiDataGameObject forCoins{.Price = 150}, forGems{.Price = 5, .currencyIsGem = true};
  EXPECT_FALSE(CanAfford(forCoins, 100, 100));
  // The price is 150, yet 101 coins pass: for coins the balance is held against the stake of 100.
  EXPECT_TRUE(CanAfford(forCoins, 101, 100));
  EXPECT_FALSE(CanAfford(forGems, 4, 0));
  EXPECT_TRUE(CanAfford(forGems, 5, 100));
}

TEST(EmojiRules, ThePickerOrdersByCurrencyPriceAndName) {
  const EmojiList list{{.emojiName = "a", .Price = 1, .currencyIsGem = true},
                       {.emojiName = "b", .Price = 20},
                       {.emojiName = "d", .Price = 10},
                       {.emojiName = "c", .ForSelfOnly = true, .Price = 10}};
  const auto names = [&](bool forSelf) {
    std::string text;
    for (const auto& emoji : OfferedEmoji(list, forSelf)) text += emoji.emojiName;
    return text;
  };
  // Coins come before gems, so "a" is last despite its price of 1. At the price of 10 the name
  // puts "c" before "d", and "c" drops out for another seat.
  EXPECT_EQ(names(true), "cdba");
  EXPECT_EQ(names(false), "dba");
}

}  // namespace
