// Shows, during the tricks, which ranks of each suit have been played. With no view left it is locked and
// offers an ad; it records the cards all the same, so that a refill shows the whole round.
#pragma once

#include <array>

#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "game/history/ThrownCardsText.h"

class ThrownCardDetailsDisplayPanel : public Component {
 public:
  struct View {
    std::array<Ref<Label>, 4> rows;  // In the order of Suit.
    Ref<Label> remainingViewsText, lockText;
    Ref<Node> LockPanel, LoadingPanel;
    Ref<Button> AdButtonToUnlockHistoryPanel;
  };

  explicit ThrownCardDetailsDisplayPanel(View view);

  ThrownCardsStyle style;
  bool SkipWatchingAds = false, RewardAdWatchSuccessCallback = false;  // For trying it out without ads.

 private:
  void OnEnable() override;

  void UpdateThrownCard(PlayingCard card);
  void ResetThrownCardsHistory();
  void DecreaseHistoryUnlockCount();
  void ShowRows();
  void ShowViews();

  void OfferRefill();
  void WatchAd();
  void RewardAdWatched(bool success);
  void ShowWaiting(bool waiting);

  View _view;
  CardList _thrown;
};

void BuildCardHistory(Node& root);
