/*
 * Fills one box from whichever kind of message record it is given. SetData clears what the last
 * record left, then the Offer overload for the kind stores its actions in `_answers` and shows its
 * buttons. The click handlers run those stored actions, and an action may itself show another
 * record in the same box. `_recordsShown` reveals that case, and `_adResult` is the wait for the
 * outcome of a rewarded ad.
 */
#include "ui/dialogue/DialogueBox.h"

#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "engine/input/Input.h"
#include "ui/images/Images.h"
#include "ui/theme/Kit.h"

namespace {

void RunIfSet(const ActionDelegate& action) {
  if (action) action();
}

}  // namespace

void MessagePanelView::SetData(const PanelMessage& record) {
  PanelMessageData = record;
  PrintLog::Log("data set");
}

void MessagePanelView::Show(const PanelMessage& record) {
  GetNode().BringToFront();
  SetActive(true);
  SetData(record);
}

DialogueBox::DialogueBox(View view) : _view(view) {
  // The handlers look up `_answers` at the click, so they are connected once and serve every later
  // record.
  Listen(view.PositiveButton->OnClick, [this] { Answer(_answers.positive); });
  Listen(view.NegativeButton->OnClick, [this] { Answer(_answers.negative); });
  Listen(view.NeutralButton->OnClick, [this] { Answer(_answers.neutral); });
  Listen(view.RewardVideoButton->OnClick, &DialogueBox::ClosePanelOnAdClickIfAdsAvailable);
  Listen(view.panel->OnDismissed, &DialogueBox::CloseButtonClicked);
}

// The back key leaves other panels alone, but it dismisses a dialogue that nothing covers.
void DialogueBox::Update() {
  if (!Input::WasBackPressed() || !_view.panel->CanCloseWithEscapeButton) return;
  const Touchable* front = Input::HitTest(_view.panel->Body().CanvasPosition());
  // Whatever lies frontmost at the middle of the panel must belong to this box. The press is taken
  // last, so that it is left for others when the box is covered.
  if (front && front->GetNode().IsInside(GetNode()) && Input::TakeBackPress()) _view.panel->Dismiss();
}

void DialogueBox::OnDisable() { _adResult.Leave(); }

void DialogueBox::SetData(const PanelMessage& record) {
  const PanelMessageDto& common = CommonPart(record);
  ++_recordsShown;
  // Starts from empty answers, since each Offer sets only those of its own kind.
  _answers = {.adEvent = common.AnalyticsLogMsg};
  // A result still awaited for the previous record would otherwise hide this one.
  _adResult.Leave();

  SetTitle(common.title);
  _view.message->SetText(common.message);
  if (_view.image) _view.image->SetActive(false);
  if (!common.image.empty() || !common.image_url.empty())
    SetImage(common.image.empty() ? Images::GetImage(common.image_url) : common.image);

  _view.panel->CanCloseWithOverlayPanel = common.canCloseWithOverlayPanel;
  _view.panel->CanCloseWithEscapeButton = common.canCloseWithEscapeButton;
  // The row is hidden along with its buttons, and ShowButton brings both back, so a record without
  // buttons leaves no row.
  _view.buttonsPanel->SetActive(false);
  for (Node* button : _view.buttonsPanel->Children()) button->SetActive(false);
  std::visit([this](const auto& kind) { Offer(kind); }, record);
  // Has to follow the visit, because Offer is what sets `staysOpen`.
  _view.ClosePanelBtn->SetActive(!_answers.staysOpen);
}

void DialogueBox::Offer(const PanelMessageDto& record) {
  if (!record.DontShowNeutralBtn) ShowButton(*_view.NeutralButton, {}, "OK");
}

void DialogueBox::Offer(const InformativePanelMessage& record) {
  _answers.neutral = record.neutralAction;
  if (!record.DontShowNeutralBtn) ShowButton(*_view.NeutralButton, record.neutralButtonText, "OK");
  if (record.canWatchRewardAds) ShowRewardVideoBtn({}, {.type = RewardAdTypeEnum::autoCoinReward});
}

void DialogueBox::Offer(const ConfirmativePanelMessage& record) {
  _answers.positive = record.positiveAction;
  _answers.negative = record.negativeAction;
  _answers.closeMeansNo = record.autoRunNegativeButtonActionOnCloseButton;
  _answers.close = record.dismissAction;
  ShowButton(*_view.PositiveButton, record.positiveButtonText, "Yes");
  ShowButton(*_view.NegativeButton, record.negativeButtonText, "No");
}

void DialogueBox::Offer(const UpdatePanelMessage& record) {
  _answers.staysOpen = record.useOnlyGivenButtonClicks;
  if (record.negativeAction) {
    _answers.positive = record.positiveAction;
    _answers.negative = record.negativeAction;
    ShowButton(*_view.PositiveButton, record.positiveButtonText, "Yes");
    ShowButton(*_view.NegativeButton, record.negativeButtonText, "No");
  } else {
    // Stored as the neutral answer, so that CloseButtonClicked runs it too, which it does not do
    // for a positive one.
    _answers.neutral = record.positiveAction;
    if (!record.DontShowNeutralBtn) ShowButton(*_view.NeutralButton, record.positiveButtonText, "OK");
  }
}

void DialogueBox::Offer(const AdConfirmativePanelMessage& record) {
  _answers.close = record.closeButtonAction;
  // Must be set before ShowRewardVideoBtn, which puts in the standard ad request when it finds no
  // action here.
  _answers.rewardedAd = record.rewardAdButtonAction;
  ShowRewardVideoBtn(record.rewardAdButtonText, record.adRequest);
}

void DialogueBox::ShowButton(Button& button, const std::string& text, const char* fallback) {
  Kit::LabelOf(button).SetText(text.empty() ? fallback : text);
  button.SetActive(true);
  _view.buttonsPanel->SetActive(true);
}

void DialogueBox::ShowRewardVideoBtn(const std::string& text, const RewardAdRequest& request) {
  if (auto* ads = AdService::Find()) ads->LoadRewardAdIfNotLoaded();
  if (!_answers.rewardedAd)
    _answers.rewardedAd = [this, request] { AdService::ShowRewardAds(*this, request); };
  ShowButton(*_view.RewardVideoButton, text, "Watch Ad");
}

// Actions are taken by value throughout: one may hand this box its next record, which then stays open.
void DialogueBox::Answer(ActionDelegate action) {
  const int answered = _recordsShown;
  RunIfSet(action);
  // If the action showed a new record, the count has gone from, say, 3 to 4, and the box stays
  // open for it.
  if (answered == _recordsShown && !_answers.staysOpen) _view.panel->ClosedWithButtonClick();
}

void DialogueBox::CloseButtonClicked() {
  // A copy, because the first action may call SetData and replace `_answers` while the others are
  // still to run.
  const Answers answers = _answers;
  RunIfSet(answers.neutral);
  RunIfSet(answers.close);
  if (answers.closeMeansNo) RunIfSet(answers.negative);
}

// It listens first, because a refusal arrives before the request returns.
void DialogueBox::ClosePanelOnAdClickIfAdsAvailable() {
  const Answers answers = _answers;
  _adResult = Listen(AdService::OnRewardAdsViewedSuccessfully, &DialogueBox::RewardAdWatched);
  RunIfSet(answers.neutral);
  RunIfSet(answers.rewardedAd);
  if (!answers.adEvent.empty()) ReportsLog::AnalyticsLog(answers.adEvent);
}

void DialogueBox::RewardAdWatched(bool watchSuccess) {
  _adResult.Leave();
  // After a failed or refused ad the box stays, so the player can still choose.
  if (watchSuccess) SetActive(false);
}

void DialogueBox::SetTitle(const std::string& title) {
  _view.title->SetText(title);
  title.empty() ? HideTitlePanel() : ShowTitlePanel();
}

void DialogueBox::SetMessage(const std::string& message, int fontSize) {
  _view.message->SetText(message);
  // SetData does not set the size again, so it also applies to the records that follow.
  _view.message->SetFontSize(fontSize);
}

void DialogueBox::SetImage(const Sprite& sprite) {
  if (!_view.image) return;
  _view.image->SetSprite(sprite.empty() ? DefaultSprite : sprite);
  _view.image->SetActive(true);
}

void DialogueBox::ShowOverlayPanel(bool show, std::uint8_t opacity) {
  _view.overlay->SetActive(show);
  // Opacity runs from 0 to 255: 128 gives an alpha of about 0.5.
  _view.overlay->SetStyle({kBlack.WithAlpha(opacity / 255.f)});
}
