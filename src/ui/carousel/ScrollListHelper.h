// The list side of a snapping carousel: fills it and scrolls it. Indices outside the items are clamped.
#pragma once

#include <vector>

#include "engine/widgets/Button.h"
#include "ui/carousel/ScrollSnapRect.h"

class ScrollListHelper : public Component {
 public:
  explicit ScrollListHelper(ScrollSnapRect& carousel) : _scrollSnapRect(carousel) {}

  ScrollSnapRect& Carousel() const { return *_scrollSnapRect; }
  Node& GetContainer() const { return _scrollSnapRect->Container(); }

  // The items may have been built anywhere. A `jumpIndex` of -1 keeps the current item.
  void AddNewItems(const std::vector<Ref<Node>>& items, bool clearAll, int jumpIndex, bool needSmoothScroll);
  void AddItemToScrollView(Node& objectToAdd) { objectToAdd.SetParent(GetContainer()); }
  void DestroyAllChildren();  // They leave the carousel, but live on and may be added again.

  void ScrollTo(int index, bool directlyPosition);
  void ScrollToUnlockedItem() { ScrollTo(_scrollSnapRect->GetPlayableUnlockedIndex(-1), false); }
  void JumpToUnlockedIndex(float scrollSpeedMultiplier);
  void JumpToPlayableUnlockedIndex(int selectedIndex, int userCoins);
  bool NeedsScrollToCenter(const Node& clickedItem) {
    return _scrollSnapRect->NeedsScrollToCenter(clickedItem);
  }

  // The demo: two optional buttons that add and remove coloured items.
  void AddNewItem();
  void RemoveItem();
  std::function<Node&(Node& container)> ItemPrefab;
  Ref<Button> AddItemButton, RemoveItemButton;

 private:
  void Start() override;

  Ref<ScrollSnapRect> _scrollSnapRect;
  int _index = 0;
};

// Makes the node a carousel. It clips, so leave room for the centred item's larger scale and its shadow.
// The carousel owns the position and the scale of each item's root.
ScrollListHelper& BuildCarousel(Node& node, ScrollView::Axis axis = ScrollView::Axis::Horizontal);
