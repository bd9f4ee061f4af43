/*
 * Fills the picker grid from the avatar store when it is enabled, and then reveals the tiles one
 * by one. OnEnable hands the records to ManageTheList, whose callback ItemsLoaded binds one tile
 * to each record, lays out the grid and starts ApplyEffect.
 */
#include "player/avatars/AvatarListViewController.h"

#include "player/avatars/Avatars.h"
#include "ui/effects/PuchukEffect.h"

AvatarListViewController::AvatarListViewController(ScrollView& list, Prefab tile)
    : ItemListController(list.Content(), std::move(tile)),
      _list(list),
      _gridLayout(list.Content().Get<Layout>()) {}

void AvatarListViewController::OnEnable() {
  ItemListController::OnEnable();
  ManageTheList(Avatars::GetAvatars(), [this] { ItemsLoaded(); });
}

void AvatarListViewController::ItemsLoaded() {
  for (std::size_t i = 0; i < ViewItemList.size(); ++i) {
    ViewItemList[i]->SetActive(i < DataList.size());
    if (i >= DataList.size()) continue;
    ViewItemList[i]->SetData(DataList[i],
                             [](const AvatarData& avatar) { Avatars::SetAvatarSelection(avatar.id); });
    ViewItemList[i]->GetNode().GetOrAttach<PuchukEffect>();
  }
  _gridLayout->SetEnabled(true);
  // Arranged while the tiles are active; ApplyEffect then switches the layout off before it hides
  // them, so their places hold.
  _gridLayout->Arrange();
  RunWhileActive(ApplyEffect());
}

// The grid rests meanwhile, so that each tile appears in its final place.
Sequence AvatarListViewController::ApplyEffect() {
  _gridLayout->SetEnabled(false);
  for (const auto& tile : ViewItemList) tile->SetActive(false);
  // With the defaults, the first tile appears after 0.03 s and the tenth after 0.3 s.
  co_await RealSeconds(Interval + Delay);
  for (std::size_t i = 0; i < DataList.size(); ++i) {
    ViewItemList[i]->SetActive(true);
    co_await RealSeconds(Interval);
  }
  _gridLayout->SetEnabled(true);
}
