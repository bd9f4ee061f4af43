/*
 * Collects the cards thrown since the last reset and draws the rows from them and from the number
 * of views left. The panel's visibility follows OnPlayingTricks, and whenever it is enabled
 * Refresh brings caption, lock and rows up to date. A refill goes from OfferRefill through WatchAd
 * and ends in Refresh again.
 */
#include "game/history/ThrownCardDetailsDisplayPanel.h"

#include "core/analytics/AnalyticsData.h"
#include "core/log/PrintLog.h"
#include "core/remote/RemoteConfigHelper.h"
#include "game/conductor/GameManagerMorvath.h"
#include "game/stats/ThrownCardsHandler.h"
#include "ui/dialogue/MessagePanelsHandler.h"

ThrownCardDetailsDisplayPanel::ThrownCardDetailsDisplayPanel(View view)
    : views({KEY_REMAINING_HISTORY_VIEW_COUNT, KEY_TOTAL_HISTORY_VIEW_COUNT,
             &RemoteConfigHelper::ThrownCardViewTotalCount, AnalyticsData::FROM_CARD_HISTORY}),
      _view(view) {
  auto& tracker = ThrownCardsHandler::GetInstance();
  Listen(tracker.OnCardThrown, &ThrownCardDetailsDisplayPanel::UpdateThrownCard);
  Listen(tracker.OnHistoryReset, &ThrownCardDetailsDisplayPanel::ResetThrownCardsHistory);
  Listen(tracker.OnHistoryViewUsed, &ThrownCardDetailsDisplayPanel::DecreaseHistoryUnlockCount);
  Listen(GameManagerMorvath::GetInstance().OnPlayingTricks, [this](bool playing) { SetActive(playing); });
  Listen(view.AdButtonToUnlockHistoryPanel->OnClick, &ThrownCardDetailsDisplayPanel::OfferRefill);
}

void ThrownCardDetailsDisplayPanel::Refresh() {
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
  // The size of the list only decides on the log line; a view is spent in either case.
  if (_thrown.size() == kDeckSize) PrintLog::Log("Game completed so decrease the available slots");
  views.Spend();
  // The list goes with the last view, so a refill after this point shows only cards thrown later.
  if (views.Remaining() == 0) ResetThrownCardsHistory();
}

void ThrownCardDetailsDisplayPanel::ShowRows() {
  // Without a view the rows are drawn as if nothing had been played, although the cards stay in
  // _thrown.
  const CardSpan visible = views.Remaining() > 0 ? _thrown : CardSpan();
  for (int row = 0; row < std::ssize(_view.rows); ++row) {
    _view.rows[row]->SetText(GetUpdatedThrownCardsString(static_cast<Suit>(row), visible, style));
  }
}

void ThrownCardDetailsDisplayPanel::ShowViews() {
  const int remaining = views.Remaining(), total = views.Total();
  // With 2 of 5 left the caption reads View Cards (2/5), while the lock names the full 5.
  _view.remainingViewsText->SetText(fmt::format("View Cards ({}/{})", remaining, total));
  _view.lockText->SetText(fmt::format("See thrown\n cards {} times", total));
  _view.LockPanel->SetActive(remaining == 0);
}

// The dialogue's overlay keeps touches from the table meanwhile.
void ThrownCardDetailsDisplayPanel::OfferRefill() {
  if (!confirmsRefill) return WatchAd();
  AdConfirmativePanelMessage offer;
  offer.title = "View Cards";
  offer.message = fmt::format("View card history for {}\nrounds by watching ad", views.Total());
  offer.image = "icons/card_history";
  offer.canCloseWithOverlayPanel = true;
  offer.rewardAdButtonText = "Watch";
  offer.rewardAdButtonAction = WhileAlive([this] { WatchAd(); });
  ShowMessage(offer);
}

void ThrownCardDetailsDisplayPanel::WatchAd() {
  ShowWaiting(true);
  // The outcome can be ignored because Refresh reads the counts again and puts the button back in
  // place of the spinner.
  views.RefillByAd(*this, [this](bool) { Refresh(); });
}

void ThrownCardDetailsDisplayPanel::ShowWaiting(bool waiting) {
  _view.LoadingPanel->SetActive(waiting);
  _view.AdButtonToUnlockHistoryPanel->SetActive(!waiting);
}
