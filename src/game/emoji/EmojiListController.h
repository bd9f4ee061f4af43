// The picker: it lists the emoji for the seat that the hub aims at, and charges and sends the one tapped.
#pragma once

#include "game/emoji/EmojiItemView.h"
#include "ui/widgets/ItemListController.h"

class ScrollView;

class EmojiListController : public ItemListController<EmojiDataGameObject, EmojiItemView> {
 public:
  struct View {
    Ref<ScrollView> list;
    Ref<Node> LoadingPanel, NoResultPanel;
    Ref<Label> coins, gems;
    Prefab tile;
    std::function<void(int tiles)> fitTo;  // Sizes the panel.
  };

  explicit EmojiListController(View view);

  float Interval = 0.03f, Delay = 0.1f;  // Between the tiles as they pop in, and before the first.

 private:
  void OnEnable() override;
  void Load();
  void ShowBalances();
  void OnClicked(const EmojiDataGameObject& emoji);

  View _view;
};
