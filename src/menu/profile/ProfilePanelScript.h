// The profile panel: the player's name, which can be edited, and four bars of statistics.
#pragma once

#include <array>

#include "engine/widgets/TextField.h"
#include "ui/panels/PanelWithTween.h"
#include "ui/widgets/ProgressIndicator.h"

class ProfilePanelScript : public Component {
 public:
  struct View {
    Ref<Button> ProfileAvatarEditButton, NameEditButton, NameEditDoneButton;
    Ref<PanelWithTween> NameEditPanel;
    Ref<TextField> UserNameInputField;
    std::array<Ref<ProgressIndicator>, 4> ProgressIndicatorList;
  };

  explicit ProfilePanelScript(const View& view);

 private:
  void OnEnable() override;

  void UpdatePlayerStats();
  void ShowNameEditPanel();
  void NameEditDone();

  View _view;
};

// Both are hidden at first.
Node& BuildProfilePanel(Node& parent);
Node& BuildAvatarPanel(Node& parent);
