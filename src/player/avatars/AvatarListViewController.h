// The avatar picker. Each time it is enabled, its tiles pop in one after another, on real time.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "player/avatars/AvatarView.h"
#include "ui/widgets/ItemListController.h"

class AvatarListViewController : public ItemListController<AvatarRef, AvatarView> {
 public:
  AvatarListViewController(ScrollView& list, Prefab tile);

  float Interval = 0.03f;  // Between two tiles.
  float Delay = 0;         // Before the first.

 private:
  void OnEnable() override;
  void OnDisable() override { _list->ScrollToStart(); }
  void ItemsLoaded();
  Sequence ApplyEffect();

  Ref<ScrollView> _list;
  Ref<Layout> _gridLayout;
};
