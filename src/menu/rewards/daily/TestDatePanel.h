// The developer's way to move the date of the daily rewards.
#pragma once

#include "engine/draw/Label.h"

class TestDatePanel : public Component {
 public:
  struct View {
    Ref<Label> CurrentTestDateText, RewardClaimingDateText, ConsecutiveClaimStreak;
  };

  explicit TestDatePanel(View view);

  void IncreaseTestDate();
  void ResetToCurrentDate();  // Also restarts the cycle.

 private:
  void Awake() override;
  void OnEnable() override { ShowTestTexts(); }
  void ShowTestTexts();

  View _view;
};

// A strip along the bottom of `parent`, with the buttons that hide and show it.
void BuildTestDatePanel(Node& parent);
