/*
 * Checks the table's settings panel: what is stored at once, what takes hold only when the panel
 * closes, and how the game stands still meanwhile. Most tests enter through `OpenSettings`, then
 * compare the stored preference with its effect, such as `Time::Scale()` for the speed. Values out
 * of range, the test mode and the two ways home follow.
 */
#include "engine/draw/Image.h"
#include "engine/time/Time.h"
#include "game/conductor/GameManagerMorvath.h"
#include "game/rules/Deck.h"
#include "game/settings/SettingsMorvath.h"
#include "support/app/AppTest.h"
#include "support/app/TableTest.h"

namespace {

class TableSettingsTest : public TableTest<AppTest> {
 protected:
  // The human's bid is still open in this game. The wait lets the panel settle before a test reads
  // the slider's position from the screen.
  void OpenSettings() {
    Resume({.bids = {0, 1, 1, 1}});
    Tap("SettingsButton");
    Wait(0.5);
  }
};

TEST_F(TableSettingsTest, TheSpeedIsStoredAtOnceAndTakesHoldOnClosing) {
  OpenSettings();
  EXPECT_FALSE(GameManagerMorvath::GetInstance().IsPlayingGame);
  const Vec2 slider = State().Find("GameSpeed")->pixel;
  // The left end of the slider stands for 0.7. The preference has it at once, while the time scale
  // stays at 2.2 until the panel is closed.
  Drag(slider, {10, slider.y});
  EXPECT_FLOAT_EQ(Prefs::GetFloat(Constant::MorvathGameSpeed), 0.7f);
  EXPECT_FLOAT_EQ(Time::Scale(), 2.2f);
  Tap("TouchToThrow");
  Tap("AutoPlay");
  Tap("CloseButton");
  EXPECT_FLOAT_EQ(Time::Scale(), 0.7f);
  EXPECT_EQ(PrefInt(Constant::Key_TouchToThrow), 1);
  EXPECT_EQ(PrefInt(Constant::Key_AutoPlayMorvath), 1);
  EXPECT_TRUE(GameManagerMorvath::GetInstance().IsPlayingGame);
}

TEST_F(TableSettingsTest, TouchToThrowTakesHoldWhenThePanelCloses) {
  Resume({.hands = DealHands(FirstGameDeck(1), 1), .bids = {3, 2, 2, 2}, .cardsPlayed = 3});
  WaitUntil(ScriptedPlayer::IsAskedToThrow);
  Wait(1);
  const auto hand = ScriptedPlayer::Hand(State());
  // Barred cards are drawn smaller, so the widest card is one that may be thrown.
  const Vec2 legal = std::ranges::max(hand, {}, [](const auto& card) { return card.size.x; }).pixel;
  Prefs::SetInt(Constant::Key_TouchToThrow, 1);  // As the switch stores it while the panel is open.
  TapAt(legal);
  Wait(1);
  EXPECT_EQ(ScriptedPlayer::Hand(State()).size(), hand.size());

  // Opening and closing the panel is all that changes between the two taps on the same point: the
  // first leaves the hand as it was, the second takes one card from it.
  Tap("SettingsButton");
  Tap("CloseButton");
  TapAt(legal);
  Wait(1);
  EXPECT_EQ(ScriptedPlayer::Hand(State()).size(), hand.size() - 1);
}

TEST_F(TableSettingsTest, StoredValuesOutOfRangeAreHarmlessAndTheTrumpPictureCycles) {
  WithData([] {
    // Both values lie far outside their ranges. The speed of 9 comes out as 2.2, and the trump
    // setting still has to show a picture.
    Prefs::SetInt(Constant::TrumpForMorvath, std::numeric_limits<int>::max());
    Prefs::SetFloat(Constant::MorvathGameSpeed, 9);
  });
  OpenSettings();
  EXPECT_FLOAT_EQ(Time::Scale(), 2.2f);
  const Image& picture = *Engine::Get().SceneRoot().Find("TrumpImage")->Get<Image>();
  // Each name is checked before its tap. The stored value shows as spade, the first tap leads to
  // the real spade entry, and the next four go through heart, clubs and diamond back to spade.
  for (std::string suit : {"spade", "spade", "heart", "clubs", "diamond", "spade"}) {
    EXPECT_EQ(picture.GetSprite(), "Images/TrumpCards/" + suit);
    Tap("TrumpButton");
  }
}

TEST_F(TableSettingsTest, TestModeAddsSpeedAndTheCardDesignButtons) {
  settings = R"({"testMode": true})";
  OpenSettings();
  const Vec2 slider = State().Find("GameSpeed")->pixel;
  // In test mode the right end of the slider reaches 10, beyond the usual 2.2.
  Drag(slider, {1270, slider.y});
  Tap("CloseButton");
  EXPECT_FLOAT_EQ(Time::Scale(), 10);
  Tap("CardBackNum");
  EXPECT_EQ(Constant::CardBackSelectedInt(), 1);
}

TEST_F(TableSettingsTest, HomeAsksFirstButGoToHomeIsFree) {
  OpenSettings();
  Tap("HomeButton");
  WaitForText("You will lose 300");
  EXPECT_FALSE(GameManagerMorvath::GetInstance().IsPlayingGame);
  // Called directly, this skips the question that the button raised. The saved game goes, but the
  // 300 named in the warning are not taken.
  SettingsMorvath::GetInstance().GoToHome();
  WaitForScene(TavrinConstants::SceneNames::MAIN_SCENE);
  EXPECT_FALSE(SavedGame());
  EXPECT_EQ(Coins(), kCoins);
}

}  // namespace
