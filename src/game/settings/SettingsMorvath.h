// The table's settings: game speed, play options, the trump picture, a new game and the way home. The back
// key is WindowsHandlerMorvath's, so this panel and the score board set IgnorePanelController.
#pragma once

#include "engine/draw/Image.h"
#include "engine/widgets/Slider.h"
#include "game/scene/TablePart.h"
#include "ui/panels/PanelWithTween.h"

class SettingsMorvath : public TablePart<SettingsMorvath> {
 public:
  struct View {
    Ref<PanelWithTween> panel;
    Ref<Slider> speed;
    Ref<Image> trumpImage;
    Ref<Button> close, trump, newGame, home;
  };

  explicit SettingsMorvath(View view);

  // The table plays on behind the panel. A new speed takes hold when it closes.
  void ShowSettingMenu(bool show);
  bool SettingPanelISActive() const { return _settingMenuIsShowing; }

  void GoToHome();  // Leaves without a question, at no cost.

 private:
  void Start() override;

  void LoadPreviousChanges();
  void ChangeTrumpCard();
  void LoadTrumpCard(int choice);
  void HomeButtonPressed();

  View _view;
  bool _settingMenuIsShowing = false;
};

void BuildTableSettings(Node& root);
