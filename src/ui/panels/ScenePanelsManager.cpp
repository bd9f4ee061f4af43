/*
 * Numbers the panels as they open and keeps the numbers of those still open, in rising order.
 * Panels report back through events, and the latest one left is the current one.
 */
#include "ui/panels/ScenePanelsManager.h"

#include "engine/input/Input.h"

ScenePanelsManager::ScenePanelsManager() {
  Listen(PanelsHandlerEvent::InformPanelClose, &ScenePanelsManager::RemoveThePanelInfo);
  Listen(PanelsHandlerEvent::OnForceCLoseAllPanels, &ScenePanelsManager::CloseAllPanels);
}

// It takes the press, which would otherwise also dismiss the dialogue that it opens.
void ScenePanelsManager::Update() {
  if (!IsPanelOpen() && Input::TakeBackPress()) BackButtonPressed();
}

int ScenePanelsManager::GetMyIndex() { return _openPanelIndexList.emplace_back(++_currentPanelIndex); }

void ScenePanelsManager::RemoveThePanelInfo(int index) {
  if (!IsPanelOpen()) return;
  std::erase(_openPanelIndexList, index);
  // With 1 and 2 open, closing 2 makes 1 current, while closing 1 leaves 2 current. The next
  // number is one above the last in the list, so no two open panels share one.
  _currentPanelIndex = IsPanelOpen() ? _openPanelIndexList.back() : 0;
}

void ScenePanelsManager::CloseAllPanels() {
  if (!IsPanelOpen()) return;
  _openPanelIndexList.clear();
  _currentPanelIndex = 0;
}

void ScenePanelsManager::CloseCurrentPanel() {
  PanelsHandlerEvent::RequestPanelClose.Raise(_currentPanelIndex);
}

void ScenePanelsManager::BackButtonPressed() {
  if (!IsPanelOpen()) OpenExitPanel();
}
