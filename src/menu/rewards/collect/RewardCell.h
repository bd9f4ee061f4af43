// A reward's picture, amount and name, with sparks behind the picture. It unfolds whenever it appears.
#pragma once

#include "engine/draw/Label.h"
#include "engine/draw/ParticleEmitter.h"

// Lets a derived class fill in the picture and texts, and animates itself on being enabled: the
// fade and the vertical growth start together, and the growth ends first.
class RewardCell : public Component {
 public:
  struct View {
    Ref<Image> image;
    Ref<ParticleEmitter> rewardColours;
    Ref<Label> rewardAmountText, rewardNameText;
  };

  // Starts transparent and with no height, so nothing shows before OnEnable has run. Only y is
  // animated; x stays at 1 throughout.
  explicit RewardCell(View view) : _view(view) { GetNode().SetAlpha(0).SetScale({1, 0}); }

  void Show(float duration) { _fade = Tween().FadeTo(1, duration).OnRealTime(); }
  void Hide(float duration) { _fade = Tween().FadeTo(0, duration).OnRealTime(); }
  void ScaleUp(float scaleTo, float duration) { Tween().ScaleTo({1, scaleTo}, duration).OnRealTime(); }

 protected:
  void Fill(std::string name, const Sprite& sprite, std::string amount) {
    _view.image->SetSprite(sprite);
    _view.rewardAmountText->SetText(std::move(amount));
    _view.rewardNameText->SetText(std::move(name));
  }
  void SetParticleColour(Color colour) { _view.rewardColours->SetStartColor(colour); }

 private:
  void OnEnable() override {
    Show(0.5f);
    ScaleUp(1, 0.2f);
  }

  View _view;
  Running _fade;
};
