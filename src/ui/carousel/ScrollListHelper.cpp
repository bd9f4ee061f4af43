/*
 * Changes the children of a snapping carousel and moves it to an item. Adding or detaching comes
 * first and Reload after it, so that the carousel works with the new set; AddItemToScrollView and
 * DestroyAllChildren leave that Reload to their caller.
 */
#include "ui/carousel/ScrollListHelper.h"

#include "engine/draw/Graphic.h"

namespace {

constexpr Color kDemoColors[] = {{0, 1, 1}, {0, 0, 0}, {0, 0, 1}, {.5f, .5f, .5f}, {.5f, .5f, .5f},
                                 {0, 1, 0}, {1, 0, 1}, {1, 0, 0}, {1, 1, 1},       Color::Hex(0xffeb04)};

}  // namespace

void ScrollListHelper::Start() {
  if (AddItemButton) Listen(AddItemButton->OnClick, &ScrollListHelper::AddNewItem);
  if (RemoveItemButton) Listen(RemoveItemButton->OnClick, &ScrollListHelper::RemoveItem);
}

void ScrollListHelper::AddNewItems(const std::vector<Ref<Node>>& items, bool clearAll, int jumpIndex,
                                   bool needSmoothScroll) {
  if (clearAll) {
    DestroyAllChildren();
    // These belong to the demo, which has no place beside a list that was just replaced.
    for (auto button : {AddItemButton, RemoveItemButton})
      if (button) button->SetActive(false);
  }
  for (auto item : items) {
    AddItemToScrollView(*item);
    item->SetActive(true);
  }
  _scrollSnapRect->Reload(true, jumpIndex, needSmoothScroll);
}

void ScrollListHelper::DestroyAllChildren() {
  // Walks a copy, because detaching an item changes the container's own list.
  for (Node* item : std::vector(GetContainer().Children())) _scrollSnapRect->Detach(*item);
}

void ScrollListHelper::ScrollTo(int index, bool directlyPosition) {
  directlyPosition ? _scrollSnapRect->DirectJumpTo(index) : _scrollSnapRect->JumpTo(index);
}

void ScrollListHelper::JumpToUnlockedIndex(float scrollSpeedMultiplier) {
  _scrollSnapRect->SetInitialPositionForFirstLoad(_scrollSnapRect->GetPlayableUnlockedIndex(-1),
                                                  scrollSpeedMultiplier);
}

// The longer the way back, the faster it goes.
void ScrollListHelper::JumpToPlayableUnlockedIndex(int selectedIndex, int userCoins) {
  const int best = _scrollSnapRect->GetPlayableUnlockedIndex(userCoins);
  // Half the distance back, held between 1 and 6: from 10 to 4 it is 5 - 2 = 3, and more than 12
  // items back stays at 6. A way forward would be negative and gives 1.
  _scrollSnapRect->SetInitialPositionForFirstLoad(best,
                                                  std::clamp(selectedIndex * .5f - best * .5f, 1.f, 6.f));
}

void ScrollListHelper::AddNewItem() {
  Node& item = ItemPrefab(GetContainer()).SetName("NewItem" + std::to_string(_index));
  // The index only grows, so names do not repeat after a removal, while the colours start again
  // after ten items.
  item.Get<Graphic>()->SetTint(kDemoColors[_index++ % std::size(kDemoColors)]);
  _scrollSnapRect->Reload(false, -1, false);
}

void ScrollListHelper::RemoveItem() {
  // With an empty container there is no last child to detach, and only the reload remains.
  if (const auto& items = GetContainer().Children(); !items.empty()) _scrollSnapRect->Detach(*items.back());
  _scrollSnapRect->Reload(false, -1, false);
}

ScrollListHelper& BuildCarousel(Node& node, ScrollView::Axis axis) {
  // Built from the inside out: the carousel needs the scroll view, and the helper needs the
  // carousel.
  return node.Attach<ScrollListHelper>(node.Attach<ScrollSnapRect>(node.Attach<ScrollView>(axis)));
}
