/*
 * Drives the running app through its menu as a player would, by tapping buttons, typing and
 * pressing keys. Most tests call OpenMenu first and then judge by what is on screen, stored in
 * preferences or reported by the virtual device. Settings and preferences that a test needs are
 * put in place before OpenMenu. Waits between taps give panels time to finish opening or closing.
 */
#include "engine/Engine.h"
#include "menu/developer/GameTestForAchievementAndLevel.h"
#include "menu/tutorial/TutorialPages.h"
#include "platform/VirtualDevice.h"
#include "support/app/AppTest.h"
#include "support/app/MenuTest.h"

namespace {

using MenuPanelsTest = MenuTest<AppTest>;

// Searches the node and everything below it, and passes over nodes that carry no image.
bool Holds(const Node& node, const Sprite& sprite) {
  const auto* image = node.Get<Image>();
  return (image && image->GetSprite() == sprite) ||
         std::ranges::any_of(node.Children(), [&](const Node* child) { return Holds(*child, sprite); });
}

TEST_F(MenuPanelsTest, EveryPanelClosesByItsButtonAndTheMenuComesToRest) {
  OpenMenu();
  // Each row is a path of taps, where every button lies on the panel opened by the one before.
  const std::vector<std::vector<const char*>> ways{{"BtnProfile", "NameEditButton"},
                                                   {"BtnProfile", "ProfileAvatarEditButton"},
                                                   {"BtnSettings", "BtnMoreSetting"},
                                                   {"BtnSettings", "BtnAboutUs", "BtnLicences"},
                                                   {"BtnTutorial"}};
  for (const auto& way : ways) {
    for (const char* button : way) Tap(button);
    // Closes from the innermost panel outwards. The button that opened a panel must be out of
    // reach while it is up and within reach again afterwards.
    for (auto opener = way.rbegin(); opener != way.rend(); ++opener) {
      Wait(0.6);
      EXPECT_FALSE(CanTap(*opener)) << *opener;
      Tap("CloseButton");
      Wait(0.6);
      EXPECT_TRUE(CanTap(*opener)) << *opener;
    }
  }
  Engine::Get().Draw();
  Engine::Get().Draw();
  Wait(1);
  // Once the animations are over, Draw must report that there was nothing new to draw.
  EXPECT_FALSE(Engine::Get().Draw());
}

TEST_F(MenuPanelsTest, TheBackKeyAsksBeforeLeaving) {
  OpenMenu();
  Back();
  Tap("NegativeButton");
  Wait(1);
  EXPECT_FALSE(Engine::Get().IsQuitting());
  Back();
  Tap("PositiveButton");
  // Runs one more frame so that the answer takes effect.
  Engine::Get().Frame();
  EXPECT_TRUE(Engine::Get().IsQuitting());
}

TEST_F(MenuPanelsTest, OnlyAConfirmedNameThatIsNotBlankIsSaved) {
  OpenMenu();
  const std::string guest = Text("PlayerName");
  Tap("BtnProfile");
  Tap("NameEditButton");
  Tap("BtnClearName");
  Type("   ");
  // A blank name is not accepted and the editor stays open, so the next text still goes into it
  // and is then dropped by closing.
  Tap("NameEditDoneButton");
  Type("Dropped");
  Tap("CloseButton");
  EXPECT_EQ(Profile::GetPlayerName(), guest);

  Tap("NameEditButton");
  // Added to the guest name, which shows that the editor starts again from the saved name and not
  // from the dropped text.
  Type("!");
  VirtualDevice::Send({InputEvent::Enter});
  Wait(1);
  EXPECT_EQ(Text("PlayerName"), guest + "!");
  EXPECT_FALSE(Has("NameEditDoneButton"));
}

TEST_F(MenuPanelsTest, CardDesignsOutOfRangeStartAtZeroAndWrap) {
  SetPref("CardBackNum", -1);
  SetPref("CardFrontNum", 7);
  OpenMenu();
  Tap("BtnSettings");
  for (int taps = 0; taps < 5; ++taps) {
    Wait(0.5);
    // Checked before tapping: the back goes 0, 1, 2, 3, 0 and the front 0, 1, 0, 1, 0, whatever
    // was stored at first.
    EXPECT_EQ(PrefInt("CardBackNum"), taps % 4);
    EXPECT_EQ(PrefInt("CardFrontNum"), taps % 2);
    Tap("BtnCardBack");
    Tap("BtnCardFront");
  }
}

TEST_F(MenuPanelsTest, TheChosenAvatarAndCardsShowAtTheTable) {
  OpenMenu();
  for (const char* button : {"BtnProfile", "ProfileAvatarEditButton", "Avatar_3", "CloseButton"}) Tap(button);
  // The avatar panel has to be gone before the next tap, which closes the profile panel by a
  // button of the same name.
  Wait(1);
  for (const char* button : {"CloseButton", "BtnSettings", "BtnCardBack", "BtnCardFront", "CloseButton"})
    Tap(button);
  ChooseTable(0);
  PlayUntil(ScriptedPlayer::IsAskedToThrow);
  for (const char* sprite : {"🦁", "Images/CardsBack/1", "Images/cards/1/0"})
    EXPECT_TRUE(Holds(Engine::Get().SceneRoot(), sprite)) << sprite;
}

TEST_F(MenuPanelsTest, LinksOpenTheirPages) {
  // Inserted just behind the opening brace of the settings, hence the comma at its end.
  settings.insert(1, R"("links": {"feedback": "http://127.0.0.1/f", "privacy": "http://127.0.0.1/p",
                                  "website": "http://127.0.0.1/w"},)");
  OpenMenu();
  for (const char* button : {"BtnSettings", "BtnFeedback", "BtnAboutUs", "BtnWebsite", "BtnPolicy"})
    Tap(button);
  EXPECT_EQ(VirtualDevice::Observed().urls,
            (std::vector<std::string>{"http://127.0.0.1/f", "http://127.0.0.1/w", "http://127.0.0.1/p"}));
}

TEST_F(MenuPanelsTest, TheTutorialLeafsToItsEndAndCanBeReadAgain) {
  OpenMenu();
  Tap("BtnTutorial");
  for (const auto& page : TutorialPages()) {
    Wait(0.5);
    EXPECT_EQ(Text("TutorialText"), page.text);
    Shot(dataDir.Path() + "/page.png");  // A missing picture is a fault.
    // On the last page this ends the tutorial, which is what stores the preference checked below.
    Tap("BtnNext");
  }
  EXPECT_EQ(PrefInt("reward_collection_turorial_shown"), 1);
  Tap("BtnTutorial");
  // Reading again starts at the first page, not where the last reading ended.
  WaitForText(TutorialPages().front().text);
}

TEST_F(MenuPanelsTest, TheDebugAidCountsCoinsWonAndLeavesForTheMenu) {
  OpenMenu();
  auto& aid = Engine::Get().SceneRoot().Attach<GameTestForAchievementAndLevel>();
  aid.IncreaseCoinsWin(70);
  EXPECT_EQ(Profile::GetPlayerTotalStats(EPlayerStats::coins_won), 70);
  aid.ExitGame();
  // The menu is already showing, so waiting for it alone would succeed at once; the scene in
  // between proves that it was really left.
  WaitForScene(TavrinConstants::SceneNames::TRANSITION_SCENE);
  WaitForScene(kMenu);
}

class DebugKeysTest : public MenuTest<AppTest>, public testing::WithParamInterface<bool> {};

TEST_P(DebugKeysTest, WorkInTestModeOnly) {
  // Held as a number so that it can multiply the expected amounts: 0 without test mode, the full
  // effect with it.
  const int on = GetParam();
  if (on) settings.insert(1, R"("testMode": true,)");
  OpenMenu();
  for (const char* key : {"X", "W", "Left"}) VirtualDevice::Send({.kind = InputEvent::Key, .text = key});
  Wait(0.5);
  EXPECT_EQ(Stat("xp"), on * 1000);
  EXPECT_EQ(Stat("games_won") + Stat("games_started"), on * 2);
  EXPECT_EQ(Coins(), kCoins - on * 1000);
}

INSTANTIATE_TEST_SUITE_P(, DebugKeysTest, testing::Bool());

}  // namespace
