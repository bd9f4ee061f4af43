/*
 * Runs the table's panels and notices, and holds the steps that leave a game for a new one or for
 * the main scene. Clicks arrive through the listeners set in the constructor, while the back key
 * handler and the settings panel call the public methods. Showing or hiding the exit panel also
 * switches IsPlayingGame, so the two change together. Leaving goes through the conductor:
 * IsAbandoned is checked first, because the first press abandons the game and a second one must do
 * nothing.
 */
#include "game/screen/UIManagerMorvath.h"

#include <fmt/core.h>

#include "ads/AdsController.h"
#include "core/format/NumberFormatter.h"
#include "core/log/ReportsLog.h"
#include "core/scenes/TavrinUtil.h"
#include "core/util/Saturating.h"
#include "engine/time/Time.h"
#include "game/conductor/GameManagerMorvath.h"
#include "game/save/SaveStateHandlerMorvath.h"
#include "game/scoreboard/MorvathHandValueCalculator.h"
#include "game/screen/WindowsHandlerMorvath.h"
#include "game/seats/PlayersManagerMorvath.h"
#include "game/settings/SettingsMorvath.h"
#include "game/win/WinPanel8Bid.h"
#include "player/currency/Currency.h"
#include "player/currency/CurrencyNames.h"
#include "ui/audio/MainAudioManager.h"
#include "ui/dialogue/MessagePanelsHandler.h"
#include "ui/panels/ScenePanelsManager.h"
#include "ui/widgets/ButtonAdvance.h"

namespace {

// Expects a shortfall above zero, which also picks the coin picture.
void ShowLowCurrency(int missingCoins) {
  AdConfirmativePanelMessage message;
  message.title = "Low Currency";
  message.message = "You do not have enough coins to start new game on this table";
  message.canCloseWithOverlayPanel = true;
  message.image = CurrencyNames::PictureOf(missingCoins, ECurrency::coin);
  ShowMessage(message);
}

}  // namespace

UIManagerMorvath::UIManagerMorvath(View view) : _view(view) {
  Listen(view.settingsButton->OnClick, [] { SettingsMorvath::GetInstance().ShowSettingMenu(true); });
  Listen(view.handViewButton->OnClick, [] { MorvathHandValueCalculator::GetInstance().OpenHandViewPanel(); });
  Listen(view.recBannerCloseButton->OnClick, &UIManagerMorvath::CloseRecBannerPanel);
}

void UIManagerMorvath::Start() {
  if (auto* audio = MainAudioManager::GetInstance()) audio->DimMusic();
  TavrinConstants::CurrentScene = TavrinConstants::SceneNames::GAME_SCENE;
}

void UIManagerMorvath::UpdateRound(int roundNumber) {
  _view.roundText->SetText(fmt::format("Round: {}", roundNumber));
}

Sequence UIManagerMorvath::ShowRedistribution(RedealReason reason) {
  MorvathHandValueCalculator::GetInstance().CloseHandViewPanel();
  _view.redistributeText->SetText(PlayerAt(kHumanSeat).PlayerName() + std::string(RedealNotice(reason)));
  _view.redistributePanel->SetActive(true);
  // This waits in real seconds, so the chosen game speed does not shorten the notice. While the
  // panel is up, the back key is ignored.
  co_await RealSeconds(2);
  _view.redistributePanel->SetActive(false);
}

void UIManagerMorvath::ShowExitPanel(bool show) {
  GameManagerMorvath::GetInstance().IsPlayingGame = !show;
  if (!show) return _view.exitPanel->ClosedWithButtonClick();
  // A panel still playing its closing tween is switched off first, so that switching it on starts
  // afresh instead of letting the old close finish.
  if (_view.exitPanel->IsClosing()) _view.exitPanel->SetActive(false);
  _view.exitPanel->SetActive(true);
}

// A panel on its way out counts as closed, so a back key press during the closing tween opens it
// again.
bool UIManagerMorvath::ExitPanelIsActive() const {
  return _view.exitPanel->IsActive() && !_view.exitPanel->IsClosing();
}

void UIManagerMorvath::ExitConfirmButtonPressed() {
  if (GameManagerMorvath::GetInstance().IsAbandoned()) return;
  WindowsHandlerMorvath::ExitGame();
  ReportsLog::AnalyticsLog("GAME_DISCARDED");
}

void UIManagerMorvath::LoadNewGame(bool informCoinDeduct) {
  const int stake = TavrinConstants::CoinsPerPoint;
  // Forfeiting costs one stake and the new game needs another, so twice the stake must be there.
  // With a stake of 500 and 800 coins, 1000 - 800 leaves 200 missing. The sum saturates so that a
  // huge stake cannot wrap round to a negative number and pass the check.
  const int missing = Saturating::Add(stake, stake) - Currency::GetCurrencyValue(ECurrency::coin);
  if (missing > 0) return ShowLowCurrency(missing);
  // With no stake there is nothing to warn about, so the question is skipped, but the forfeit flag
  // is still passed on.
  if (!informCoinDeduct || stake == 0) return StartNewGame(informCoinDeduct);

  ConfirmativePanelMessage message;
  message.title = "New Game";
  message.message = fmt::format("You will lose {} coins. \n Do you want to start new game ?",
                                NumberFormatter::FormatNumberToMillion(stake, 9999));
  message.negativeButtonText = "NO";
  message.positiveButtonText = "YES";
  // The answer comes later, when this screen may be gone, so the action is tied to its lifetime.
  message.positiveAction = WhileAlive([this] { StartNewGame(true); });
  ShowMessage(message);
}

// The new game's first save counts it as started.
void UIManagerMorvath::StartNewGame(bool forfeit) {
  auto& conductor = GameManagerMorvath::GetInstance();
  if (conductor.IsAbandoned()) return;
  // The forfeit is settled while the game is still current; after Abandon, further calls stop at
  // the check above.
  if (forfeit) conductor.Forfeit();
  conductor.Abandon();
  TavrinUtil::LoadGameScene(GameActionsEnum::new_game);
  ReportsLog::AnalyticsLog("NEW_GAME_STARTED");
}

void UIManagerMorvath::Show8HandWinPanel() {
  SaveStateHandlerMorvath::IncreaseGameWinCount(false, true);
  Time::SetScale(1);
  PanelsHandlerEvent::OnForceCLoseAllPanels.Raise();
  WinPanel8Bid::GetInstance().SetPlayerCoins();
}

void UIManagerMorvath::Hide8HandWinPanel() { WinPanel8Bid::GetInstance().SetActive(false); }

void UIManagerMorvath::ShowRecBannerPanel(std::function<void()> onClose) {
  const auto* ads = AdsController::GetInstance();
  auto& delay = *_view.recBannerCloseButton->GetNode().Get<ButtonAdvance>();
  // Without an ads controller the delay is 0, which also turns DelayVisibility off. Both are set
  // before the panel is activated.
  delay.DelayVisibleTime = ads ? ads->GetRecBannerCloseButtonDelay() : 0;
  delay.DelayVisibility = delay.DelayVisibleTime > 0;
  _onRecBannerPanelClosed = std::move(onClose);
  _view.recBannerPanel->SetActive(true);
}

void UIManagerMorvath::CloseRecBannerPanel() {
  // Taking the callback out before calling it means that it runs once at most, even if the button
  // is pressed again. An empty callback is skipped, and the panel and the banner are hidden either
  // way.
  if (const auto onClose = std::exchange(_onRecBannerPanelClosed, nullptr)) onClose();
  _view.recBannerPanel->SetActive(false);
  if (auto* ads = AdsController::GetInstance()) ads->HideRecBannerAd();
}
