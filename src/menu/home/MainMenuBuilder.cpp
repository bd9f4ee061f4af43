/*
 * Assembles the home screen under one root: background, table selection, a safe-area layer with
 * the button bar, the manager and then the panels. The Add functions share one Menu bundle; they
 * build panels, hand them to the manager's fields and tie buttons to its Show methods, so that a
 * click goes from button to manager to panel. The manager is attached before these fields are
 * filled. Bar buttons line up in the order in which the functions are called.
 */
#include "menu/home/MainMenuBuilder.h"

#include "core/state/TavrinConstants.h"
#include "engine/scene/Layout.h"
#include "menu/developer/GameTestForAchievementAndLevel.h"
#include "menu/home/MainSceneUiManager.h"
#include "menu/levelup/LevelUpUIHandler.h"
#include "menu/profile/ProfilePanelScript.h"
#include "menu/rate/RateGameScript.h"
#include "menu/rewards/daily/DailyRewardIndicator.h"
#include "menu/rewards/daily/DailyRewardListViewController.h"
#include "menu/rewards/free/FreeRewardUIManager.h"
#include "menu/rewards/free/FreeRewardsHandler.h"
#include "menu/rewards/free/RewardNotificationDotController.h"
#include "menu/rewards/wheel/SpinWheelIndicator.h"
#include "menu/settings/InfoPanelScript.h"
#include "menu/settings/LicencesView.h"
#include "menu/settings/MainSceneSettingScript.h"
#include "menu/tables/GameEntryCityHandler.h"
#include "menu/tutorial/TutorialPanel.h"
#include "player/PlayerViews.h"
#include "player/achievements/AchievementPanelComponents.h"
#include "player/achievements/AchievementViews.h"
#include "ui/developer/DeveloperPanels.h"
#include "ui/theme/Kit.h"

namespace {

using Manager = MainSceneUiManager;

// The bundle lives only while BuildMainMenu runs. Listeners may capture the nodes and the manager
// it refers to, but not the bundle itself.
struct Menu {
  Node& root;  // The parent of the panels.
  Node& hud;
  Node& bar;
  Manager& manager;
};

Node& AddBar(Node& hud) {
  // Its lower corners lie off the screen.
  hud.Add("BarBack", {0, 44}, {790, 168})
      .SetAnchor(Anchor::Bottom)
      .Attach<Box>(BoxStyle{Theme::kNightDeep.WithAlpha(0.6f), 36, Theme::kHairline, 1.5f});
  // The backing reaches from -40 to 128 above the screen's edge. Buttons 74 high and centred on 80
  // therefore lie between 43 and 117, with their captions at 23.
  Node& bar = hud.Add("Bar", {0, 80}).SetAnchor(Anchor::Bottom);
  bar.Attach<Layout>(Layout::Row(42));
  return bar;
}

// Gives the button's node, for Kit::Dot.
Node& AddBarButton(const Menu& menu, std::string name, const Sprite& icon, std::string caption,
                   void (Manager::*open)()) {
  Node& node = menu.bar.Add(std::move(name), {}, {82, 74});
  Button& button = Kit::IconButton(node, icon);
  // The bar leaves 42 between buttons, so a margin of 20 on both neighbours still does not
  // overlap.
  button.touchMargin = 20;
  node.Add("Caption", {0, -57}).Attach<Label>(std::move(caption), Theme::Sized(Theme::kText, 20));
  // The member pointer is called on the manager, so a button needs no knowledge of the panel it
  // opens, which may be built later.
  menu.manager.Listen(button.OnClick, open);
  return node;
}

void AddHeader(const Menu& menu) {
  Node& profile = menu.hud.Add("BtnProfile", {174, -56}, kProfileHeaderSize).SetAnchor(Anchor::TopLeft);
  menu.manager.Listen(BuildProfileHeader(profile).OnClick, &Manager::ShowProfilePanel);

  // The counters and the settings button are anchored to the right corner, hence the negative x
  // values: -54 is nearest the edge.
  const auto add = [&](std::string name, float x, Vec2 size) -> Node& {
    return menu.hud.Add(std::move(name), {x, -48}, size).SetAnchor(Anchor::TopRight);
  };
  BuildCurrencyCounter(add("CoinBalance", -380, kCoinCounterSize), ECurrency::coin, true);
  BuildCurrencyCounter(add("GemBalance", -190, kGemCounterSize), ECurrency::gem, true);
  menu.manager.Listen(Kit::IconButton(add("BtnSettings", -54, {58, 58}), "icons/menu").OnClick,
                      &Manager::ShowSettingPanel);
}

void AddTablesAndPrompts(const Menu& menu, GameEntryCityHandler& tables) {
  Manager& manager = menu.manager;
  auto& levelUp = BuildLevelUpPanel(menu.root);
  manager.PanelLevelUp = levelUp.GetNode();
  manager.PanelRate = BuildRatePanel(menu.root);

  // These listeners form a chain. A finished level-up raises ActionLevelUpComplete, on which the
  // manager shows the rate panel or skips it; closing or skipping it raises
  // ActionRatePanelDisplayed, and only then do the tables unlock. Dropping one link would leave
  // the tables waiting.
  manager.Listen(levelUp.OnCompleted, [&manager] { manager.ActionLevelUpComplete.Raise(); });
  manager.Listen(manager.PanelRate->OnClosed, [&manager] { manager.ActionRatePanelDisplayed.Raise(); });
  tables.Listen(manager.ActionRatePanelDisplayed, &GameEntryCityHandler::UnlockCitiesInTurn);
}

void AddPlayerPanels(const Menu& menu) {
  menu.manager.ProfilePanel = BuildProfilePanel(menu.root);
  menu.manager.AvatarPanel = BuildAvatarPanel(menu.root);
  menu.manager.SettingPanel = BuildSettingPanel(menu.root);
  menu.manager.AboutPanel = BuildInfoPanel(menu.root);
  menu.manager.OSPanel = BuildLicencesPanel(menu.root);
}

void AddTutorial(const Menu& menu) {
  menu.manager.PanelTutorial = BuildTutorialPanel(menu.root);
  Node& node = AddBarButton(menu, "BtnTutorial", "📖", "Rules", &Manager::ShowTutorial);
  // The dot is lit at build time while the tutorial still has its reward showing to come.
  Node& dot = Kit::Dot(node).SetActive(TavrinConstants::CanShowTutorialForRewardCollection());
  // This is a second listener on the same button, beside the one that opens the tutorial. It only
  // hides the dot; the stored flag is cleared by the manager.
  menu.manager.Listen(node.Get<Button>()->OnClick, [&dot] { dot.SetActive(false); });
}

void AddDeveloperTools(const Menu& menu) {
  // Outside test mode neither the panels nor the key handler is created, so the keys have no
  // effect there.
  if (!Settings::Get().testMode) return;
  BuildDeveloperPanels(menu.root);
  menu.root.Attach<GameTestForAchievementAndLevel>();
  Node& panel = BuildPlayerDeveloperPanel(menu.root);
  Node& node = menu.hud.Add("BtnPlayerDeveloper", {374, -56}, {56, 56}).SetAnchor(Anchor::TopLeft);
  Button& button = Kit::IconButton(node, "icons/edit", Kit::Tone::Red);
  button.Listen(button.OnClick, [&panel] { panel.SetActive(true); });
}

// Each of these gives the manager its panel and puts a dot on its button.

void AddDailyRewards(const Menu& menu) {
  Node& button = AddBarButton(menu, "BtnDailyRewards", "📅", "Daily", &Manager::ShowDailyRewardPanel);
  button.Attach<DailyRewardIndicator>(Kit::Dot(button));
  // The panel is paired with a check that the manager calls when it looks for a pop-up, so the
  // answer is that of the moment and not of the build.
  menu.manager.PanelDailyRewards = {BuildDailyRewardsPanel(menu.root),
                                    [] { return DailyRewards::IsDailyRewardAvailable(false); }};
}

void AddSpinWheel(const Menu& menu) {
  Node& button = AddBarButton(menu, "BtnSpinWheel", "🎡", "Spin", &Manager::ShowSpinWheelPanel);
  // The wheel is built before its indicator, which needs it. The check below also keeps a
  // reference to it, so the wheel must live as long as the manager can ask.
  SpinManager& wheel = BuildSpinWheelPanel(menu.root);
  button.Attach<SpinWheelIndicator>(wheel, Kit::Dot(button));
  menu.manager.PanelSpinWheel = {wheel.GetNode(), [&wheel] { return wheel.HasFreeSpin(); }};
}

void AddFreeRewards(const Menu& menu) {
  Node& button = AddBarButton(menu, "FreeRewardOpenButton", "🎁", "Free", &Manager::ShowPanelFreeRewards);
  // The handler sits on the root and not on the panel, because the dot on the bar needs it too
  // while the panel is hidden.
  auto& rewards = menu.root.Attach<FreeRewardsHandler>();
  button.Attach<RewardNotificationDotController>(rewards, Kit::Dot(button));
  menu.manager.PanelFreeRewards = {BuildFreeRewardsPanel(menu.root, rewards).GetNode(),
                                   RewardNotificationDotController::HasFreeReward};
}

void AddAchievements(const Menu& menu) {
  auto& panel = BuildAchievementsPanel(menu.root);
  menu.manager.PanelAchievement = panel.GetNode();
  menu.manager.PanelCompletedAchievements = BuildCompletedAchievementsPanel(menu.root);
  // Collected XP can lift the player to a new level, so the manager checks for a level-up right
  // away and not only on the next visit.
  menu.manager.Listen(panel.OnXpCollected, &Manager::DisplayLevelUpIfReached);

  BuildAchievementDot(
      AddBarButton(menu, "AchievementOpenButton", "🏆", "Goals", &Manager::ShowAchievementsPanel));
  AddBarButton(menu, "AchievementCompletedOpenButton", "🏅", "Earned",
               &Manager::ShowCompletedAchievementsPanel);
}

}  // namespace

void BuildMainMenu(Node& root) {
  Kit::Background(root);
  auto& tables = BuildTableSelection(root);  // Before the manager, whose start may already unlock tables.
  Node& hud = Kit::SafeArea(root);
  // The braces are evaluated from left to right, so the bar is added before the manager is
  // attached. The manager's panel fields are still empty here; the calls below fill them.
  const Menu menu{root, hud, AddBar(hud), root.Attach<Manager>()};

  AddHeader(menu);
  AddTablesAndPrompts(menu, tables);
  AddPlayerPanels(menu);
  AddDeveloperTools(menu);
  AddDailyRewards(menu);
  AddSpinWheel(menu);
  AddFreeRewards(menu);
  AddAchievements(menu);
  // Coming last puts the rules button at the end of the bar.
  AddTutorial(menu);
}
