// A row or column of items on a scroll view. The nearer an item is to the centre, the larger it is drawn, and
// every drag, fling or turn of the wheel ends with one item exactly there. It moves on real time.
#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"

class ScrollSnapRect : public Component {
 public:
  explicit ScrollSnapRect(ScrollView& view);

  Node& Container() const { return _view->Content(); }
  void Detach(Node& item) { item.SetParent(*_detached, false); }  // It is hidden, not destroyed.

  // Lays the items out again; `resize` takes the pitch anew from the first. -1 keeps the current item.
  void Reload(bool resize, int jumpIndex, bool smoothScroll);

  // Indices outside the items are clamped.
  void JumpTo(int index);
  void DirectJumpTo(int index);
  void SetInitialPositionForFirstLoad(int jumpIndex, float scrollSpeedMultiplier);  // A faster glide.
  void SmoothSnap(int forcedItem = -1);             // -1: the nearest item, once a fling has slowed.
  void LerpToItem(int activeItemIndex, bool snap);  // Makes it the current item; `snap` goes to the nearest.
  void StopPositionLerp() { _glide.Stop(); }
  Sequence RefreshSize();  // Lays out twice more, for items that arrive late.
  void ItemSelected(const Node& item) { NeedsScrollToCenter(item); }
  bool NeedsScrollToCenter(const Node& item);  // Glides to it unless it is the nearest already.

  int GetNearestItem() const;
  int GetPlayableUnlockedIndex(int userCoins) const;  // Negative: coins do not count.
  bool IsGliding() const { return _glide.IsRunning(); }

  float SnapSpeed = 40;  // The longest move of a glide in a sixtieth of a second.
  float FocusedScale = 1.25f, DefaultScale = 0.85f;
  float Divider = 1.9f;            // Pitches from the centre at which an item is down to DefaultScale.
  float SnapDelta = 0.25f;         // The squared distance at which a glide arrives.
  float VelocityBeforeSnap = 400;  // A faster release is a fling.
  float PitchFactor = 1.5f;        // From one item to the next, in widths of the first.

  static inline bool IsFirstLoad = true;  // The next layout of any carousel glides instead of jumping.

 private:
  void Arrange() override;
  void OnEnable() override;
  void OnBeginDrag();
  void OnEndDrag(const Pointer& pointer);
  void OnWheel(float notches);

  std::vector<Node*> Items() const;
  void SetItemPositions(bool resize);
  void DetachHiddenItems();
  void ScaleChildren();

  Sequence GlideTo(int index, float speed);
  void AimFling(float velocity);
  Sequence Coast();

  float Along(Vec2 v) const { return _view->IsHorizontal() ? v.x : -v.y; }
  Vec2 OnAxis(float distance) const { return _view->IsHorizontal() ? Vec2{distance, 0} : Vec2{0, -distance}; }
  float Offset() const { return Along(Container().Position()); }
  int Clamped(int index) const;
  int NearestTo(float offset) const;

  Ref<ScrollView> _view;
  Ref<Node> _detached;
  std::vector<float> _itemPositions;  // The offset that centres each item; they fall along the list.
  int _pitch = 0, _currentItem = 0;
  float _wheelTravel = 0;
  Running _glide;
};
