// Shows, during the tricks, which ranks of each suit have been played. With no view left it is locked and
// offers an ad; it records the cards all the same, so that a refill shows the whole round.
#pragma once

#include <array>

#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "game/history/ThrownCardsText.h"
#include "game/scene/LimitedUses.h"

class ThrownCardDetailsDisplayPanel : public Component {
 public:
  static constexpr auto KEY_REMAINING_HISTORY_VIEW_COUNT = "thrown_card_history_view_available_count";
  static constexpr auto KEY_TOTAL_HISTORY_VIEW_COUNT = "thrown_card_history_view_total_count";

  struct View {
    std::array<Ref<Label>, 4> rows;  // In the order of Suit.
    Ref<Label> remainingViewsText, lockText;
    Ref<Node> LockPanel, LoadingPanel;
    Ref<Button> AdButtonToUnlockHistoryPanel;
  };

  explicit ThrownCardDetailsDisplayPanel(View view);

  ThrownCardsStyle style;
  LimitedUses views;           // One covers one round.
  bool confirmsRefill = true;  // Otherwise the refill button starts the ad at once.

 private:
  void OnEnable() override { Refresh(); }

  void Refresh();
  void UpdateThrownCard(PlayingCard card);
  void ResetThrownCardsHistory();
  void DecreaseHistoryUnlockCount();
  void ShowRows();
  void ShowViews();

  void OfferRefill();
  void WatchAd();
  void ShowWaiting(bool waiting);

  View _view;
  CardList _thrown;
};

void BuildCardHistory(Node& root);
