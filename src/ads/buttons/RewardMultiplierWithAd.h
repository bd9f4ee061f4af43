// The offer on the collect panel to multiply a reward by watching an ad. It pays at most once per SetButton.
#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"

class RewardMultiplierWithAd : public Component {
 public:
  struct View {
    Ref<Button> button;
    Ref<Label> TxtRewardToClaim, TxtLabel, TxtMultiplier;
    Ref<Image> RewardImage;
  };

  explicit RewardMultiplierWithAd(View view);

  // `from` is the analytics source, which may be empty. An empty sprite keeps the picture.
  void SetButton(int normalReward, float multiplier, std::function<void(int)> rewardUserAction,
                 const Sprite& rewardSprite, const std::string& label, std::string from);
  void BtnClicked();
  Button& GetButton() const { return *_view.button; }

 private:
  void RewardAdWatched(bool success);

  View _view;
  std::function<void(int)> _rewardUserAction;
  std::string _from;
  float _rewardMultiplier = 1;
  int _multipliedRewardValue = 0;
  unsigned _offer = 0;  // An ad pays only the offer for which it was started.
};

// A gold button of 320 by 80, named "BtnRewardMultiplierWithAd", whose tag sticks out above its left end.
RewardMultiplierWithAd& BuildRewardMultiplierWithAd(Node& parent, Vec2 position);
