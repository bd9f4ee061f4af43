// The table's own furniture: the top bar, the re-deal and resume notices, the exit confirmation and the panel
// around the banner between rounds.
#pragma once

#include <functional>

#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "game/rules/Deck.h"
#include "game/scene/TablePart.h"
#include "ui/panels/PanelWithTween.h"

class UIManagerMorvath : public TablePart<UIManagerMorvath> {
 public:
  struct View {
    Ref<Node> topPanel, redistributePanel, loadingPanel, recBannerPanel;
    Ref<PanelWithTween> exitPanel;
    Ref<Label> roundText, redistributeText;
    Ref<Button> settingsButton, handViewButton, recBannerCloseButton;
  };

  explicit UIManagerMorvath(View view);

  Node& TopPanel() const { return *_view.topPanel; }  // Covers the safe area.
  void ShowTopPanel(bool show) { _view.topPanel->SetActive(show); }
  void UpdateRound(int roundNumber);
  void ShowLoadingSavedGamePanel(bool show) { _view.loadingPanel->SetActive(show); }

  Sequence ShowRedistribution(RedealReason reason);  // Ends when the notice is gone.
  bool IsRedistributePanelon() const { return _view.redistributePanel->IsActiveSelf(); }

  void ShowExitPanel(bool show);
  bool ExitPanelIsActive() const;
  void ExitConfirmButtonPressed();  // Also the way home from the final board and the win panels.

  void LoadNewGame(bool informCoinDeduct);
  void Show8HandWinPanel();  // Counts and pays the win too.
  void Hide8HandWinPanel();

  void ShowRecBannerPanel(std::function<void()> onClose);

 private:
  void Start() override;
  void CloseRecBannerPanel();
  void StartNewGame(bool forfeit);

  View _view;
  std::function<void()> _onRecBannerPanelClosed;
};

void BuildTableScreen(Node& root);
