#include "game/history/ThrownCardDetailsDisplayPanel.h"

#include "core/analytics/AnalyticsData.h"
#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "game/conductor/GameManagerMorvath.h"
#include "game/history/HistoryViews.h"
#include "game/stats/ThrownCardsHandler.h"
#include "ui/dialogue/MessagePanelsHandler.h"

ThrownCardDetailsDisplayPanel::ThrownCardDetailsDisplayPanel(View view) : _view(view) {
  auto& tracker = ThrownCardsHandler::GetInstance();
  Listen(tracker.OnCardThrown, &ThrownCardDetailsDisplayPanel::UpdateThrownCard);
  Listen(tracker.OnHistoryReset, &ThrownCardDetailsDisplayPanel::ResetThrownCardsHistory);
  Listen(tracker.OnHistoryViewUsed, &ThrownCardDetailsDisplayPanel::DecreaseHistoryUnlockCount);
  Listen(GameManagerMorvath::GetInstance().OnPlayingTricks, [this](bool playing) { SetActive(playing); });
  Listen(view.AdButtonToUnlockHistoryPanel->OnClick, &ThrownCardDetailsDisplayPanel::OfferRefill);
}

void ThrownCardDetailsDisplayPanel::OnEnable() {
  ShowViews();
  ShowRows();
  ShowWaiting(false);
}

void ThrownCardDetailsDisplayPanel::UpdateThrownCard(PlayingCard card) {
  _thrown.push_back(card);
  ShowRows();
}

void ThrownCardDetailsDisplayPanel::ResetThrownCardsHistory() {
  _thrown.clear();
  ShowRows();
}

void ThrownCardDetailsDisplayPanel::DecreaseHistoryUnlockCount() {
  if (_thrown.size() == kDeckSize) PrintLog::Log("Game completed so decrease the available slots");
  HistoryViews::Spend();
  if (HistoryViews::Remaining() == 0) ResetThrownCardsHistory();
}

void ThrownCardDetailsDisplayPanel::ShowRows() {
  const CardSpan visible = HistoryViews::Remaining() > 0 ? _thrown : CardSpan();
  for (int row = 0; row < std::ssize(_view.rows); ++row) {
    _view.rows[row]->SetText(GetUpdatedThrownCardsString(static_cast<Suit>(row), visible, style));
  }
}

void ThrownCardDetailsDisplayPanel::ShowViews() {
  const int remaining = HistoryViews::Remaining(), total = HistoryViews::Total();
  _view.remainingViewsText->SetText(fmt::format("View Cards ({}/{})", remaining, total));
  _view.lockText->SetText(fmt::format("See thrown\n cards {} times", total));
  _view.LockPanel->SetActive(remaining == 0);
}

// The dialogue's overlay keeps touches from the table meanwhile.
void ThrownCardDetailsDisplayPanel::OfferRefill() {
  AdConfirmativePanelMessage offer;
  offer.title = "View Cards";
  offer.message = fmt::format("View card history for {}\nrounds by watching ad", HistoryViews::Total());
  offer.image = "icons/card_history";
  offer.canCloseWithOverlayPanel = true;
  offer.rewardAdButtonText = "Watch";
  offer.rewardAdButtonAction = WhileAlive([this] { WatchAd(); });
  ShowMessage(offer);
}

void ThrownCardDetailsDisplayPanel::WatchAd() {
  ShowWaiting(true);
  if (SkipWatchingAds) {
    Tween().Delay(2).Call([this] { RewardAdWatched(RewardAdWatchSuccessCallback); });
    return;
  }
  AdService::ShowRewardAds(*this, {.reloadIfNotLoaded = true, .source = AnalyticsData::FROM_CARD_HISTORY},
                           [this](bool watched) { RewardAdWatched(watched); });
  ReportsLog::AnalyticsLog("RWD_AD_ATMPT_FROM_CARD_HISTORY");
}

void ThrownCardDetailsDisplayPanel::RewardAdWatched(bool success) {
  ShowWaiting(false);
  if (!success) return PrintLog::Warning("Reward ad failed to watch. Failed to claim the reward");
  HistoryViews::Refill();
  ShowViews();
  ShowRows();
}

void ThrownCardDetailsDisplayPanel::ShowWaiting(bool waiting) {
  _view.LoadingPanel->SetActive(waiting);
  _view.AdButtonToUnlockHistoryPanel->SetActive(!waiting);
}
