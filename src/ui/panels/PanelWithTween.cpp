/*
 * Runs a panel's life from opening to hiding or destruction. OnEnable takes an index from the
 * manager and plays the opening. A close by the player goes through BeginClosing, which marks the
 * panel as closing and tells the manager, then through PlayClosing, whose last step is
 * HideOrDestroy. Hiding leads to OnDisable, which finishes the bookkeeping for closes that did not
 * pass through BeginClosing. The flag _disabledCalled ties these paths together, so that one
 * opening reports at most one close.
 */
#include "ui/panels/PanelWithTween.h"

#include "platform/Console.h"
#include "ui/panels/ScenePanelsManager.h"

namespace {

// Always keeps touches from the screen behind, but is a control only where a tap on it closes the panel.
class OverlayButton : public Button {
 public:
  explicit OverlayButton(Ref<PanelWithTween> panel) : _panel(panel) {}
  bool IsControl() const override { return _panel->CanCloseWithOverlayPanel; }

 private:
  Ref<PanelWithTween> _panel;
};

bool IsPop(AnimationAction action) {
  return action == AnimationAction::popUp || action == AnimationAction::popIn;
}

// Zero for an animation that does not slide.
Vec2 Heading(AnimationAction action) {
  switch (action) {
    case AnimationAction::slideToRight: return {1, 0};
    case AnimationAction::slideToLeft: return {-1, 0};
    case AnimationAction::slideUp: return {0, 1};
    case AnimationAction::slideDown: return {0, -1};
    default: return {};
  }
}

}  // namespace

PanelWithTween::PanelWithTween(Ref<Node> body, Ref<Node> overlay)
    : _body(body), _overlay(overlay), _home(body->Position()) {
  // A panel on its way out must not take a second answer.
  _shield = body->Add("Shield").Stretch(Insets::All(-64)).SetOrder(1000).SetActive(false);
  // The shield reaches 64 units past each edge of the body and lies above its contents, so parts
  // that overhang the frame are blocked too.
  _shield->Attach<Touchable>();

  if (overlay) {
    Listen(overlay->Attach<OverlayButton>(this).OnClick, [this] {
      // The flag is read at each tap, so it may be set or changed after construction.
      if (CanCloseWithOverlayPanel) Dismiss();
    });
  }
  ListenWhileActive(PanelsHandlerEvent::RequestPanelClose, [this](int index) {
    if (!IgnorePanelController) CloseThisPanel(index);
  });
  ListenWhileActive(PanelsHandlerEvent::OnForceCLoseAllPanels, [this] {
    if (!IgnorePanelController) ForceCloseThePanel();
  });
}

void PanelWithTween::SetCloseButton(Button& button) { Listen(button.OnClick, &PanelWithTween::Dismiss); }

void PanelWithTween::OnEnable() {
  _disabledCalled = false;
  auto* manager = ScenePanelsManager::GetInstance();
  if (manager && !IgnorePanelController) _index = manager->GetMyIndex();
  GetNode().BringToFront();
  PlayOpening();
}

void PanelWithTween::OnDisable() {
  StopAnimations();
  // If the node was disabled from outside, the manager has not heard of it yet; CloseIt reports it
  // and destroys the panel if that is wanted.
  if (!_disabledCalled) CloseIt();
}

void PanelWithTween::Dismiss() {
  // Without this check a second tap during the closing animation would raise OnDismissed again.
  if (_disabledCalled) return;
  ClosedWithButtonClick();
  OnDismissed.Raise();
}

bool PanelWithTween::BeginClosing() {
  Console::Info("close panel for " + GetNode().Name() + " called");
  // The flag is set before the event goes out, so a listener that tries to close this panel again
  // gets false and stops there. The first call after an opening gets true.
  if (std::exchange(_disabledCalled, true)) return false;
  if (!IgnorePanelController) PanelsHandlerEvent::InformPanelClose.Raise(_index);
  return true;
}

void PanelWithTween::ClosedWithButtonClick() {
  if (!IsActive() || !BeginClosing()) return;
  Console::Info("close panel with PlayAnimation");
  PlayClosing();
}

void PanelWithTween::CloseIt() {
  if (!BeginClosing()) return;
  Console::Info("Hide or destroy called");
  HideOrDestroy();
}

// This path does not set the closing flag: the report to the manager follows when hiding the panel
// runs OnDisable. If a close has already begun, the request cuts its animation short.
void PanelWithTween::CloseThisPanel(int index) {
  if (index != _index || !CanCloseWithEscapeButton) return;
  _disabledCalled ? HideOrDestroy() : PlayClosing();
}

// The manager hears the same event and forgets all panels at once.
void PanelWithTween::ForceCloseThePanel() {
  // Setting the closing flag first makes OnDisable skip CloseIt. So no InformPanelClose is raised,
  // and the panel is only hidden, even if needToBeDestroyed is set.
  CanCloseWithEscapeButton = _disabledCalled = true;
  SetActive(false);
}

// The index is not looked at. Unlike ForceCloseThePanel this leaves the closing flag alone, so
// OnDisable still reports the close and honours needToBeDestroyed.
void PanelWithTween::ForceCloseThisPanel(int) {
  CanCloseWithEscapeButton = true;
  SetActive(false);
}

void PanelWithTween::HideOrDestroy() { needToBeDestroyed ? GetNode().Destroy() : SetActive(false); }

void PanelWithTween::StopAnimations() {
  _body->KillTweens();
  if (_overlay) _overlay->KillTweens();
}

void PanelWithTween::PlayOpening() {
  const bool pops = IsPop(openAnimation), fades = openAnimation == AnimationAction::fadeInOut;
  // The panel starts on the side opposite to its heading: with slideToRight and a distance of 1500
  // it begins 1500 units left of home and moves right.
  const Vec2 offset = -Heading(openAnimation) * offSetDistanceFromCenter;
  const bool animated = pops || fades || offset != Vec2{};

  // The last closing may have left the shield on and the body moved, scaled or transparent, so
  // everything is set afresh, even when nothing animates.
  _shield->SetActive(false);
  _body->SetAlpha(animated ? 0 : 1).SetScale(pops ? 0 : 1).SetPosition(_home + offset);
  if (_overlay) _overlay->SetAlpha(animated ? 0 : 1);
  if (!animated) return;

  const float t = animationTime;
  Tween(_body).OnRealTime().FadeTo(1, t).ScaleTo(1, t).With(openingEase).MoveTo(_home, t).With(openingEase);
  // With a fade both parts appear together; otherwise the overlay waits for the body, so at 0.25
  // seconds each the opening takes 0.5.
  if (_overlay) Tween(_overlay).OnRealTime().Delay(fades ? 0 : t).FadeTo(1, t);
}

void PanelWithTween::PlayClosing() {
  const bool pops = IsPop(closeAnimation), fades = closeAnimation == AnimationAction::fadeInOut;
  const Vec2 offset = Heading(closeAnimation) * offSetDistanceFromCenter;
  if (!pops && !fades && offset == Vec2{}) return HideOrDestroy();

  // An opening may still be running; its tweens would pull the body back home against the closing
  // ones.
  StopAnimations();
  _shield->SetActive(true);
  // A pop over an overlay closes in half the time: with 0.25 seconds it scales for 0.125 and fades
  // for 0.1, so it is invisible before the scaling ends.
  const bool quick = pops && _overlay;
  const float t = quick ? animationTime / 2 : animationTime;
  Tweener tween = Tween(_body).OnRealTime().OnComplete([this] { HideOrDestroy(); });
  tween.MoveTo(_home + offset, t).With(closingEase);
  if (pops || fades) tween.FadeTo(0, quick ? animationTime / 2.5f : t);
  // popUp swells to double size as it fades, and popIn shrinks to nothing.
  if (pops) tween.ScaleTo(closeAnimation == AnimationAction::popUp ? 2 : 0, t).With(closingEase);
  if (_overlay) Tween(_overlay).OnRealTime().FadeTo(0, t);
}
