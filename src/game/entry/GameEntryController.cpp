/*
 * Keeps a staked game at its entry until the player pays or leaves. Greet holds saving, reads the
 * fee and the gems and opens the panel. Start and a watched reward ad both lead to SubmitChoices,
 * which may put an interstitial in between, and then to SubmitChoicesAndStart, which charges the
 * fee and releases saving. _undecided guards these routes and the way back, so a second press
 * after the decision does nothing.
 */
#include "game/entry/GameEntryController.h"

#include "ads/AdsController.h"
#include "core/analytics/AnalyticsData.h"
#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "core/scenes/TavrinUtil.h"
#include "game/conductor/GameManagerMorvath.h"
#include "game/save/SaveStateHandlerMorvath.h"
#include "player/currency/Currency.h"
#include "ui/dialogue/MessagePanelsHandler.h"

GameEntryController::GameEntryController(View view) : _view(view) {
  Listen(view.start->OnClick, &GameEntryController::SubmitChoices);
  Listen(view.startWithAd->OnClick, &GameEntryController::StartWithAd);
  Listen(view.back->OnClick, &GameEntryController::BtnBackClicked);
}

void GameEntryController::Greet() {
  const std::int64_t stake = TavrinConstants::CoinsPerPoint;
  // Returns before saving is held, because without the panel nothing here would release it.
  if (stake <= 0) return;
  SaveStateHandlerMorvath::GetInstance().HoldSaving();
  _undecided = true;
  _gemsPerGame = std::max(0, TavrinConstants::GemsPerGame);
  _userGems = Currency::GetCurrencyValue(ECurrency::gem, true);

  const bool hasFee = _gemsPerGame > 0;
  // With a stake of 50, a win shows 100 and a double win 200.
  _view.win->SetText(std::to_string(2 * stake));
  _view.doubleWin->SetText(std::to_string(4 * stake));
  _view.gems->SetText(std::to_string(_gemsPerGame));
  _view.fee->SetActive(hasFee);
  _view.startWithAd->SetActive(hasFee);
  _view.start->SetInteractable(CanPay());
  SetActive(true);
  if (auto* ads = AdsController::GetInstance(); ads && hasFee) ads->LoadRewardAdIfNotLoaded();
}

void GameEntryController::SubmitChoices() {
  if (!_undecided) return;
  auto* ads = AdsController::GetInstance();
  const bool fromMenu = TavrinConstants::LastScene == TavrinConstants::SceneNames::MAIN_SCENE;
  // An interstitial comes only on the way from the main menu and outside the tutorial; otherwise
  // the entry is settled at once.
  if (TavrinConstants::IsTutorial || !fromMenu || !ads || !ads->CanShowAdsAtGameStart())
    return SubmitChoicesAndStart();

  _interstitialOpened = Listen(AdsController::OnInterstitialAdOpened, [] {
    ReportsLog::AnalyticsLog("INT_AD_OPEN_FROM_" + ToString(TavrinConstants::LastGameAction));
  });
  _interstitialClosed =
      Listen(AdsController::OnInterstitialAdClosed, &GameEntryController::SubmitChoicesAndStart);
  ads->ShowInterstitialAds(TavrinConstants::AdNetworkToShowInTransition, false);
}

void GameEntryController::SubmitChoicesAndStart() {
  if (!_undecided || !CanPay()) return;
  _undecided = false;
  // These events belong to AdsController and outlast the entry, so a subscription left behind
  // would answer later interstitials too.
  _interstitialOpened.Leave();
  _interstitialClosed.Leave();
  SetActive(false);
  Currency::DecreaseCurrency(ECurrency::gem, _gemsPerGame);
  SaveStateHandlerMorvath::GetInstance().ReleaseSaving();
}

void GameEntryController::StartWithAd() {
  if (!_undecided) return;
  auto* ads = AdsController::GetInstance();
  if (!ads || !ads->IsRewardAdLoaded(true)) return ShowAdsNotAvailable();
  AdsController::ShowRewardAds(*this, {.source = AnalyticsData::FROM_GAME_ENTRY_PANEL},
                               [this](bool watched) { RewardAdWatched(watched); });
  ReportsLog::AnalyticsLog("RWD_AD_ATMPT_FROM_GAME_ENTRY");
}

void GameEntryController::RewardAdWatched(bool success) {
  if (!success) return PrintLog::Warning("Reward ad failed to watch. Failed to claim the reward");
  ReportsLog::AnalyticsLog("RWD_AD_VIEW_FROM_GAME_ENTRY");
  ReportsLog::AnalyticsLog("AD_REWARD_GAME_START");
  PrintLog::Log("Reward Ad Watch Success");
  // The reward is exactly the fee that SubmitChoicesAndStart takes: for a fee of 5 the player
  // gains 5 gems and then loses 5. The local count is set as well, since CanPay reads that and not
  // the currency.
  _userGems = _gemsPerGame;
  Currency::IncreaseCurrency(ECurrency::gem, _gemsPerGame);
  SubmitChoices();
}

void GameEntryController::ShowAdsNotAvailable() {
  InformativePanelMessage message;
  message.title = "Ads Not Available";
  message.message = "Make sure you are connected to internet";
  message.DontShowNeutralBtn = false;
  message.neutralAction = WhileAlive([this] {
    // A player with enough gems stays on the panel and can still press Start; one without is taken
    // back to the menu.
    if (!CanPay()) BtnBackClicked();
  });
  ShowMessage(message);
}

void GameEntryController::BtnBackClicked() {
  if (!std::exchange(_undecided, false)) return;
  GameManagerMorvath::GetInstance().Abandon();
  TavrinUtil::LoadMainScene(GameActionsEnum::game_exit);
}
