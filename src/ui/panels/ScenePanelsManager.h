// Knows which panels of its scene are open, and turns the back key into an exit request when none is.
#pragma once

#include <vector>

#include "core/util/Singleton.h"

struct PanelsHandlerEvent {
  static inline Event<int> InformPanelClose, RequestPanelClose;
  static inline Event<> OnForceCLoseAllPanels, OnRequestExitPanelOpen;
};

class ScenePanelsManager : public Component, public Singleton<ScenePanelsManager> {
 public:
  ScenePanelsManager();

  int GetMyIndex();
  bool IsPanelOpen() const { return !_openPanelIndexList.empty(); }
  void CloseCurrentPanel();
  void BackButtonPressed();
  static void OpenExitPanel() { PanelsHandlerEvent::OnRequestExitPanelOpen.Raise(); }

 private:
  void Update() override;
  void RemoveThePanelInfo(int index);
  void CloseAllPanels();

  static inline int _currentPanelIndex = 0;
  std::vector<int> _openPanelIndexList;
};
