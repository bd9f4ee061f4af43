// The list of completed achievements, claimed or not, by rising target. It fills itself whenever it is shown.
#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/widgets/ScrollView.h"

class CompletedAchievementDisplayer : public Component {
 public:
  struct Tile {
    Ref<Node> node;
    Ref<Image> picture;
    Ref<Label> heading, detail;
  };
  struct View {
    Ref<ScrollView> TransformAchievementListContainer;
    Tile (*PrefAchievementTile)(Node& parent);
    Ref<Node> NoDataInfoObject;
  };

  explicit CompletedAchievementDisplayer(const View& view) : _view(view) {}

  void ClosePanelAchievement() { SetActive(false); }

 private:
  void OnEnable() override { DisplayAchievements(); }
  void DisplayAchievements();

  View _view;
  std::vector<Tile> _tiles;  // Reused from one opening to the next.
};
