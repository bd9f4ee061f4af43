/*
 * Plays with emoji at a running table, from the tap on a seat's button through the charge and the
 * flight to the clean-up. Most tests resume a saved game in which the human is on turn, so that
 * nothing else moves meanwhile. Some first serve their own emoji list from a local server, to try
 * odd durations, prices and missing parts. The results are read from the balance, the controls on
 * screen and the nodes of the emoji in flight.
 */
#include "core/download/Sha256.h"
#include "game/emoji/EmojiController.h"
#include "game/emoji/EmojiPlayController.h"
#include "game/seats/PlayersManagerMorvath.h"
#include "support/LoopbackServer.h"
#include "support/app/AppTest.h"
#include "support/app/TableTest.h"

namespace {

class EmojiTableTest : public TableTest<AppTest> {
 protected:
  // The human is on turn, so the table waits.
  void SitDown(int stake = 300) { Resume({.stake = stake, .bids = {3, 1, 1, 1}, .cardsPlayed = 3}); }

  void Aim(int seat) { Tap("EmojiButton_" + std::to_string(seat)); }
  void Send(const std::string& id, int seat) {
    Aim(seat);
    // The picker needs time to open before its entries can be tapped.
    Wait(0.8);
    Tap("Emoji_" + id);
  }

  static Node& Table() { return *PlayerAt(kHumanSeat).GetNode().Parent(); }
  static std::size_t LiveCount() { return Table().Find("LiveEmoji")->Children().size(); }
  static float DistanceToSeat(const char* part, int seat) {
    // An emoji must still be live at that seat and have that part, because what is found is used
    // without a check.
    const Node* found = Table().Find("LiveEmoji_" + std::to_string(seat))->Find(part);
    return (found->CanvasPosition() - PlayerAt(seat).GetNode().CanvasPosition()).Length();
  }

  void ServeList(const std::string& entries) { ServeFile(R"({"EmojiInUse":[)" + entries + "]}"); }
  // The catalogue names the size in bytes and the hash of this very list, so both are worked out
  // from it. Tests call this before they resume a game, so that the settings already point at the
  // server.
  void ServeFile(const std::string& list) {
    server.Serve("/emoji.json", list);
    server.Serve("/catalog.json", R"({"Items":[{"key":"emoji","file":"emoji.json","size":)" +
                                      std::to_string(list.size()) + R"(,"sha256":")" + Sha256(list) +
                                      "\"}]}");
    settings = R"({"bundleBaseUrl":")" + server.Url() + "\"}";
  }

  LoopbackServer server;
};

TEST_F(EmojiTableTest, AnEmojiIsChargedOnceLandsOnItsSeatAndGoes) {
  SitDown();
  Aim(1);
  Wait(1);
  // The place is noted while the picker is open, so that the second and third taps can land there
  // even after it has closed. Three taps must cost 15 coins once.
  const Vec2 tomato = State().Find("Emoji_tomato")->pixel;
  for (int tap = 0; tap < 3; ++tap) TapAt(tomato);
  Wait(0.25);
  EXPECT_GT(DistanceToSeat("Body", 1), 100);
  Wait(0.4);
  EXPECT_LT(DistanceToSeat("Body", 1), 1);
  EXPECT_EQ(Coins(), kCoins - 15);
  EXPECT_FALSE(Has("Emoji_tomato"));
  Wait(2);
  EXPECT_EQ(LiveCount(), 0u);

  // With this off, the second emoji is still there after ten seconds, though the first was gone in
  // under three.
  Engine::Get().Find<EmojiPlayController>()->DestoryEmotesAfterPlay = false;
  Send("tomato", 1);
  Wait(10);
  EXPECT_EQ(LiveCount(), 1u);
}

TEST_F(EmojiTableTest, EveryShippedEmojiReachesItsSeatForItsPrice) {
  // Some emoji are paid in gems, so the wallet is filled before the game starts.
  WithData([] { Prefs::SetInt("gem", 50); });
  SitDown();
  const EmojiList list = EmojiController::GetInstance().EmojiData();
  ASSERT_EQ(list.size(), 12u);
  for (const EmojiDataGameObject& emoji : list) {
    SCOPED_TRACE(emoji.emojiID);
    const int seat = emoji.ForSelfOnly ? kHumanSeat : 2, before = PrefInt(ToString(emoji.PaidIn()));
    Send(emoji.emojiID, seat);
    Wait(1.3);
    // An emoji with moving objects is measured by one of them, the others by their body.
    EXPECT_LT(DistanceToSeat(emoji.movingObjects.empty() ? "Body" : "MovingObject", seat), 70);
    EXPECT_EQ(PrefInt(ToString(emoji.PaidIn())), before - emoji.Price);
  }
}

TEST_F(EmojiTableTest, TheSelfOnlyFilterFollowsEachOpening) {
  SitDown();
  // Seat 0 comes up again after seat 1, so a filter left over from the opening before would show.
  for (int seat : {0, 1, 0, 3}) {
    Aim(seat);
    Wait(1);
    EXPECT_EQ(CanTap("Emoji_crown"), seat == kHumanSeat) << seat;
    EXPECT_TRUE(CanTap("Emoji_rose"));
    Tap("CloseButton");
  }
}

TEST_F(EmojiTableTest, AShortfallSendsNothingAndKeepsThePickerOpen) {
  // The stake equals the whole balance, and coins must exceed the stake, so even a cheap rose is
  // refused.
  SitDown(kCoins);
  Send("rose", 1);
  WaitForText("You only have sufficient coin for the current game.");
  Tap("CloseButton");
  Wait(1);
  EXPECT_TRUE(CanTap("Emoji_rose"));
  EXPECT_EQ(Coins(), kCoins);
  EXPECT_EQ(LiveCount(), 0u);
}

TEST_F(EmojiTableTest, TheShortfallsAdPaysCoinsAtTheTable) {
  SitDown(kCoins);
  Send("rose", 1);
  Tap("RewardVideoButton");
  WaitForText("Reward earned");
  Tap("CloseButton");
  Wait(15);
  EXPECT_EQ(Coins(), kCoins + 200);
  Tap("Emoji_rose");
  // The ad's 200 coins lift the balance above the stake, and the rose then costs 10.
  EXPECT_EQ(Coins(), kCoins + 190);
}

TEST_F(EmojiTableTest, ASeatHoldsOneEmojiAndTheRoundsEndClearsAll) {
  ServeList(R"({"emojiID":"slow","emojiPreviewImage":"🐌","EmojiDuration":20})");
  // After 44 cards eleven tricks are done, so the round ends within two more.
  Resume({.bids = {3, 1, 1, 1}, .cardsPlayed = 44});
  // The third emoji takes the place of the first at seat 1, which leaves two. Their 20 seconds
  // keep them from running out before they are counted.
  for (int seat : {1, 2, 1}) Send("slow", seat);
  EXPECT_EQ(LiveCount(), 2u);
  PlayUntil([](const Screen& screen) { return !screen.Find("EmojiButton_1"); });
  EXPECT_EQ(LiveCount(), 0u);
  PlayUntilControl("HandOkBtn");
  EXPECT_FALSE(Has("EmojiButton_1"));
}

TEST_F(EmojiTableTest, AnAbsurdListLeavesThePickerUsable) {
  std::string entries = R"({"emojiID":"blind","emojiPreviewImage":"../nothing"},
      {"emojiID":"wild","emojiPreviewImage":"🐌","Price":-500,"DurationOfTwoStep":1e30,"EmojiDuration":1e30,
       "flight":{"hops":-4,"height":1e30},"MainAnimation":{"motion":"?","image":"gone","burst":["gone",""]},
       "movingObjects":[{"image":"gone"},{"image":"🐌","durationToReach":-1}]})";
  // The price is the largest int, and the entries share one id, so the list is long, repetitive
  // and beyond the wallet.
  for (int i = 0; i < 500; ++i) entries += R"(,{"emojiID":"x","emojiPreviewImage":"🐌","Price":2147483647})";
  ServeList(entries);
  SitDown();
  Send("wild", 1);
  Wait(3.2);
  // Despite durations of 1e30 the emoji lands within seconds and is gone ten seconds later. Its
  // price of -500 must not add coins.
  EXPECT_LT(DistanceToSeat("Body", 1), 1);
  EXPECT_EQ(Coins(), kCoins);
  Wait(10);
  EXPECT_EQ(LiveCount(), 0u);
}

TEST_F(EmojiTableTest, AnEmptyListShowsNoButtons) {
  ServeList("");
  SitDown();
  // Waiting for the human's turn gives the buttons time to appear; without it, their absence would
  // prove nothing.
  WaitUntil(ScriptedPlayer::IsAskedToThrow);
  EXPECT_FALSE(Has("EmojiButton_1"));
}

TEST_F(EmojiTableTest, AFileWithoutAListLeavesTheTableWithoutEmoji) {
  // The file is sound JSON and matches its catalogue entry, but it lacks the "EmojiInUse" key,
  // where the test above has the key with an empty list.
  ServeFile(R"({"Emoji":[{"emojiID":"wink","emojiPreviewImage":"😉"}]})");
  SitDown();
  WaitUntil(ScriptedPlayer::IsAskedToThrow);
  EXPECT_FALSE(Has("EmojiButton_1"));
}

}  // namespace
