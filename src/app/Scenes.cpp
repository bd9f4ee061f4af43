/*
 * Registers a build function with the engine under each scene name. The menu and the table first
 * build the same panels, toasts and reward nodes and then add their own content, so what both need
 * belongs in the common step. The splash and transition scenes have their builders under
 * app/splash and app/transition.
 */
#include "app/Scenes.h"

#include "app/splash/SplashController.h"
#include "app/transition/TransitionBuilder.h"
#include "app/update/GameUpdateHelper.h"
#include "core/bridges/RatePromptRule.h"
#include "core/scenes/ResumeScene.h"
#include "core/state/TavrinConstants.h"
#include "game/scene/GameScene.h"
#include "menu/home/MainMenuBuilder.h"
#include "menu/rate/RateGameScript.h"
#include "menu/rewards/collect/RewardCollectingScript.h"
#include "player/achievements/AchievementViews.h"
#include "ui/dialogue/MessagePanelsHandler.h"
#include "ui/panels/ScenePanelsManager.h"
#include "ui/theme/Kit.h"

namespace {

// What the menu and the table both need.
void BuildCommon(Node& root) {
  root.Attach<ScenePanelsManager>();
  root.Attach<ResumeScene>();
  BuildMessagePanels(root);
  BuildAchievementToasts(root);
  BuildRewardCollecting(root);
}

void BuildMenu(Node& root) {
  BuildCommon(root);
  root.Add("Update").Attach<GameUpdateHelper>();  // First, so that the menu's pop-ups wait for its prompt.
  BuildMainMenu(root);
}

void BuildTable(Node& root) {
  BuildCommon(root);
  BuildGameScene(root);
}

}  // namespace

void DefineScenes(Engine& engine) {
  using namespace TavrinConstants::SceneNames;
  // A hook through which code under core/ can reach the menu's rule without including a menu
  // header.
  RatePromptRule::CanShowRatePanel = RateGameScript::CanShowRatePanel;
  engine.DefineScene(SPLASH_SCENE, BuildSplash);
  engine.DefineScene(TRANSITION_SCENE, BuildTransition);
  engine.DefineScene(MAIN_SCENE, BuildMenu);
  engine.DefineScene(GAME_SCENE, BuildTable);
}
