// Pays a player who comes from a version without level-up rewards for all the levels so far, once.
#pragma once

#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"

class UpdateCompensationRewardHandler : public Component {
 public:
  struct View {
    Ref<Label> TxtMsg, TxtCoinValue, TxtGemValue;
    Ref<Node> CoinItem, GemItem;
    Ref<Button> BtnCollect;
  };

  explicit UpdateCompensationRewardHandler(const View& view);

  void SetValues(int level, int coins, int gems);

  Event<> OnCollected;  // As the reward sets off.

 private:
  void Collect();

  View _view;
  int _coinsValue = 0, _gemsValue = 0;
};

UpdateCompensationRewardHandler& BuildCompensationPanel(Node& parent);
