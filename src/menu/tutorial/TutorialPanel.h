// Leafs through the tutorial's pages, from the first each time it opens.
#pragma once

#include "engine/draw/Label.h"
#include "ui/panels/PanelWithTween.h"

class TutorialPanel : public Component {
 public:
  struct View {
    Ref<PanelWithTween> panel;
    Ref<Label> title, text;
    Ref<Node> felt, dots;
    Ref<Button> previous, next;
  };

  explicit TutorialPanel(const View& view);

 private:
  void OnEnable() override { ShowPage(0); }
  void ShowPage(int page);

  View _view;
  int _page = 0;
};

Node& BuildTutorialPanel(Node& parent);  // Hidden at first.
