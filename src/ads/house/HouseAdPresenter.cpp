/*
 * Puts the house network's ads on screen and turns taps and back presses into calls on the
 * network. Closing an ad goes through the network's Hide and not straight to Remove, so the
 * network learns of it. Present and Remove keep one ad per format, and a rewarded ad also has a
 * countdown that decides when its close button appears.
 */
#include "ads/house/HouseAdPresenter.h"

#include <fmt/core.h>

#include "ads/house/HouseAdViews.h"
#include "engine/input/Input.h"

HouseAdPresenter::HouseAdPresenter(AdMediation& network) : _network(network) { network.SetPresenter(this); }

// The back key belongs to what covers the game, and not to the panels beneath. On an ad it is the ✕,
// and so does nothing while the ✕ is not there to press.
void HouseAdPresenter::Update() {
  // TakeBackPress comes last because it consumes the press. Asked earlier, it would take the key
  // from the game's panels when nothing covers them.
  if (!(_consentForm || _network.IsShowingFullScreen()) || !Input::TakeBackPress()) return;
  // Leaving the consent form by the back key keeps the present choice.
  if (!_network.IsShowingFullScreen()) return AnswerConsent(_network.HasConsent());
  for (const auto& [format, close] : _closeButtons)
    if (close && close->GetNode().IsActive() && close->IsInteractable()) return close->OnClick.Raise();
}

void HouseAdPresenter::Present(AdFormat format, int campaign, AdPosition position) {
  // Clears an earlier ad of the same format, whose node would otherwise lose its entry in _ads.
  Remove(format);
  const HouseAdView view = BuildHouseAd(GetNode(), format, campaign, position);
  _ads[format] = view.root;
  Listen(view.picture->OnPressed, [this, format] { _network.Click(format); });
  const auto close = [this, format] { _network.Hide(format); };
  if (view.close) Listen(view.close->OnClick, close);
  // Banners and rectangles store an empty reference here, which is why Update tests it.
  _closeButtons[format] = view.close;
  if (format != AdFormat::Rewarded) return;

  const RewardedAdView rewarded = BuildRewardProgress(view);
  Listen(rewarded.skip->OnClick, close);
  _countDown = Run(CountDownToReward(rewarded));
}

// Takes the view by value, as the caller's copy is gone after the first wait. Until the reward is
// earned the close button is hidden and skip is the way out.
Sequence HouseAdPresenter::CountDownToReward(RewardedAdView view) {
  view.close->SetActive(false);
  while (_network.SecondsUntilReward() > 0) {
    // With a quarter of the time left the bar is filled to 0.75. The seconds are rounded up, so
    // 2.3 reads as 3 and the text never reaches 0 early.
    view.bar->SetFill(1 - _network.SecondsUntilReward() / AdMediation::kRewardedSeconds);
    view.status->SetText(fmt::format("Reward in {}", std::ceil(_network.SecondsUntilReward())));
    co_await NextFrame();
  }
  view.bar->SetFill(1);
  view.status->SetText("Reward earned! Close the ad to get it.");
  view.skip->SetActive(false);
  view.close->SetActive(true);
}

void HouseAdPresenter::Remove(AdFormat format) {
  // The countdown writes to the ad's nodes each frame, so it stops before they are destroyed.
  if (format == AdFormat::Rewarded) _countDown.Stop();
  if (const auto ad = std::exchange(_ads[format], nullptr)) ad->Destroy();
}

void HouseAdPresenter::PresentConsentForm() {
  const ConsentFormView form = BuildConsentForm(GetNode(), _network.HasConsent());
  _consentForm = form.root;
  Listen(form.allow->OnClick, [this] { AnswerConsent(true); });
  Listen(form.decline->OnClick, [this] { AnswerConsent(false); });
  Listen(form.close->OnClick, [this] { AnswerConsent(_network.HasConsent()); });
}

void HouseAdPresenter::AnswerConsent(bool given) {
  // Needs an open form. The form's buttons exist just while it does, and Update gets here without
  // a full-screen ad only if the form is set. The form is gone before the network hears the
  // answer.
  std::exchange(_consentForm, nullptr)->Destroy();
  _network.AnswerConsent(given);
}

void HouseAdPresenter::PresentDebugger() { BuildMediationDebugger(GetNode(), _network); }
