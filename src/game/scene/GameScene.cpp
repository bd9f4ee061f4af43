/*
 * Assembles the game scene by attaching components and calling the builders of the single features
 * in a fixed order. The order is a dependency list: moving a feature ahead of one it reaches would
 * leave it looking for something that is not there yet.
 */
#include "game/scene/GameScene.h"

#include "game/bidding/BidDialogScript.h"
#include "game/bidding/PlayersBubbleMessageController.h"
#include "game/cards/CardManagerMorvath.h"
#include "game/conductor/GameManagerMorvath.h"
#include "game/conductor/TurnHandlerMorvath.h"
#include "game/emoji/EmojiController.h"
#include "game/entry/GameEntryController.h"
#include "game/history/ThrownCardDetailsDisplayPanel.h"
#include "game/save/SaveStateHandlerMorvath.h"
#include "game/scoreboard/MorvathHandValueCalculator.h"
#include "game/screen/UIManagerMorvath.h"
#include "game/seats/PlayersManagerMorvath.h"
#include "game/settings/SettingsMorvath.h"
#include "game/stats/ThrownCardsHandler.h"
#include "game/touch/TouchHandlerMorvath.h"
#include "game/win/WinPanel8Bid.h"
#include "ui/theme/Kit.h"

// A feature may reach those that are built before it.
void BuildGameScene(Node& root) {
  // The managers and the save handler come first, so that every feature built below can reach
  // them.
  Node& game = root.Add("Game");
  game.Attach<GameManagerMorvath>();
  game.Attach<TurnHandlerMorvath>();
  game.Attach<SaveStateHandlerMorvath>();
  game.Attach<ThrownCardsHandler>();

  Kit::Background(root);
  // The table's node is kept because the cards, the touch controls and the emoji are all built on
  // it.
  Node& world = BuildTable(root);
  world.Attach<CardManagerMorvath>(world);
  BuildTouchControls(world);
  BuildTableScreen(root);
  BuildCardHistory(root);
  BuildEmoji(root, world);

  BuildBidBubbles(root);
  BuildBidDialog(root);
  BuildScoreBoard(root);
  BuildWinPanels(root);
  BuildTableSettings(root);
  // Built last, so the entry panel may reach all the other features.
  BuildEntryPanel(root);
}
