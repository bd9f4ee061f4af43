// An animated pop-up. Activating its node opens it and brings it to the front. Only a close by the player
// animates; any other hides it at once. It moves on real time, so it works while the game is paused.
#pragma once

#include "engine/widgets/Button.h"

enum class AnimationAction {
  popUp,
  popIn,
  slideToRight,
  slideToLeft,
  slideUp,
  slideDown,
  fadeInOut,
  noAction
};

class PanelWithTween : public Component {
 public:
  // `body` is the part that moves, and `overlay` the dimming behind it, if there is one.
  explicit PanelWithTween(Ref<Node> body, Ref<Node> overlay = {});

  Node& Body() const { return *_body; }
  bool IsClosing() const { return _disabledCalled; }

  void SetCloseButton(Button& button);
  void ClosedWithButtonClick();
  void Dismiss();  // What the close button does.
  void CloseIt();
  void CloseThisPanel(int index);
  void ForceCloseThePanel();
  void ForceCloseThisPanel(int index);
  void HideOrDestroy();

  AnimationAction openAnimation = AnimationAction::popUp, closeAnimation = AnimationAction::popUp;
  Ease openingEase = Ease::Default, closingEase = Ease::Default;
  float animationTime = 0.25f;
  float offSetDistanceFromCenter = 1500;
  bool needToBeDestroyed = false;
  bool CanCloseWithEscapeButton = true;
  bool CanCloseWithOverlayPanel = false;
  bool IgnorePanelController = false;

  Event<> OnDismissed;  // By its close button or its overlay, once the close has begun.

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool BeginClosing();
  void PlayOpening();
  void PlayClosing();
  void StopAnimations();

  Ref<Node> _body, _overlay;
  Ref<Node> _shield;
  Vec2 _home;
  int _index = 0;
  bool _disabledCalled = false;
};
