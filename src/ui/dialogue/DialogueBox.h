// Shows a message record with the buttons of its kind, and runs the action of the player's answer. A box
// that other code closes runs none.
#pragma once

#include "engine/draw/Box.h"
#include "engine/draw/Label.h"
#include "ui/dialogue/PanelMessage.h"
#include "ui/panels/PanelWithTween.h"

class MessagePanelView : public Component {
 public:
  virtual void SetData(const PanelMessage& record);

  // Opens it in front of its siblings. One that is open already only changes its content.
  void Show(const PanelMessage& record);

  std::string Identifier;
  std::optional<PanelMessage> PanelMessageData;  // Unless the derived view takes the record itself.
};

class DialogueBox : public MessagePanelView {
 public:
  struct View {
    Ref<PanelWithTween> panel;
    Ref<Label> title, message;
    Ref<Image> image;  // Empty in the box without a picture.
    Ref<Box> overlay;
    Ref<Node> titlePanel, buttonsPanel;
    Ref<Button> PositiveButton, NegativeButton, NeutralButton, RewardVideoButton, ClosePanelBtn;
  };

  explicit DialogueBox(View view);

  void SetData(const PanelMessage& record) override;

  void SetTitle(const std::string& title);
  void ShowTitlePanel() { _view.titlePanel->SetActive(true); }
  void HideTitlePanel() { _view.titlePanel->SetActive(false); }
  void SetMessage(const std::string& message, int fontSize);
  void SetImage(const Sprite& sprite);
  void ShowOverlayPanel(bool show, std::uint8_t opacity);
  Button& GetOverlayPanelButton() const { return *_view.overlay->GetNode().Get<Button>(); }

  Sprite DefaultSprite = "logo";

 private:
  struct Answers {
    ActionDelegate positive, negative, neutral, close, rewardedAd;
    bool closeMeansNo = false, staysOpen = false;
    std::string adEvent;
  };

  void Update() override;
  void OnDisable() override;

  void Offer(const PanelMessageDto& record);
  void Offer(const InformativePanelMessage& record);
  void Offer(const ConfirmativePanelMessage& record);
  void Offer(const UpdatePanelMessage& record);
  void Offer(const AdConfirmativePanelMessage& record);
  void ShowButton(Button& button, const std::string& text, const char* fallback);
  void ShowRewardVideoBtn(const std::string& text, const RewardAdRequest& request);

  void Answer(ActionDelegate action);
  void CloseButtonClicked();
  void ClosePanelOnAdClickIfAdsAvailable();
  void RewardAdWatched(bool watchSuccess);

  View _view;
  Answers _answers;
  int _recordsShown = 0;
  Subscription _adResult;
};

// A hidden box over `parent`, for a feature that keeps one of its own.
DialogueBox& BuildDialogueBox(Node& parent, std::string name, bool withImage);
