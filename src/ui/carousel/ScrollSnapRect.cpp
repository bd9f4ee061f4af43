/*
 * Spreads the active items evenly along one axis and moves the content until one of them is
 * centred. SetItemPositions records the content offset that centres each item; jumps, glides and
 * nearest-item lookups read that list, so a layout has to come first. These offsets fall as the
 * index rises, so moving the content in the positive direction brings up earlier items. Releases
 * and wheel turns end in GlideTo, a fast release by way of AimFling and Coast. `_glide` holds the
 * running movement, which a drag, a layout or a direct jump stops.
 */
#include "ui/carousel/ScrollSnapRect.h"

#include "core/bridges/RewardScaling.h"
#include "engine/time/Time.h"
#include "ui/carousel/ICarouselTable.h"

namespace {

constexpr float kSwipeDistance = 32;  // A slow drag longer than this still turns to the next item.
constexpr float kFirstLoadMultiplier = 2;
constexpr float kMaxSnapSpeed = 480;               // Per sixtieth, as SnapSpeed is: 120 per 1/240 s step.
constexpr float kCoastRate = 3, kSettleRate = 11;  // How fast a fling and a glide slow down, per second.
constexpr float kCreepSpeed = 40;                  // Units a second, so that a glide does end.

}  // namespace

ScrollSnapRect::ScrollSnapRect(ScrollView& view)
    : _view(view), _detached(GetNode().Add("Detached").SetActive(false)) {
  view.centersEnds = true;
  view.deceleration = std::exp(-kCoastRate);
  Listen(view.OnDragBegan, &ScrollSnapRect::OnBeginDrag);
  Listen(view.OnDragEnded, &ScrollSnapRect::OnEndDrag);
  Listen(view.OnWheelTurned, &ScrollSnapRect::OnWheel);
}

void ScrollSnapRect::Reload(bool resize, int jumpIndex, bool smoothScroll) {
  IsFirstLoad |= smoothScroll;
  SetItemPositions(resize);
  // With no items the flag stays set, so the first layout that has some still glides.
  if (_itemPositions.empty()) return;

  const int index = jumpIndex == -1 ? _currentItem : jumpIndex;
  if (!std::exchange(IsFirstLoad, false)) return DirectJumpTo(index);
  Container().SetPosition(OnAxis(_itemPositions.front()));
  SetInitialPositionForFirstLoad(index, kFirstLoadMultiplier);
}

void ScrollSnapRect::JumpTo(int index) {
  if (_itemPositions.empty()) return Reload(false, std::max(0, index), false);
  // A negative index must become 0 here, because SmoothSnap takes it as a request for the nearest
  // item.
  SmoothSnap(std::max(0, index));
}

void ScrollSnapRect::SmoothSnap(int forcedItem) {
  _glide = Run(forcedItem < 0 ? Coast() : GlideTo(forcedItem, SnapSpeed));
}

void ScrollSnapRect::LerpToItem(int activeItemIndex, bool snap) {
  if (_itemPositions.empty()) return;
  _currentItem = Clamped(activeItemIndex);
  if (snap) SmoothSnap();
}

Sequence ScrollSnapRect::RefreshSize() {
  for (const double wait : {0.25, 1.0}) {
    co_await Seconds(wait);
    Reload(false, -1, false);
  }
}

void ScrollSnapRect::DirectJumpTo(int index) {
  if (_itemPositions.empty()) SetItemPositions(false);
  if (_itemPositions.empty()) return;
  _glide.Stop();
  _view->SetVelocity(0);
  _currentItem = Clamped(index);
  Container().SetPosition(OnAxis(_itemPositions[_currentItem]));
  ScaleChildren();
}

void ScrollSnapRect::SetInitialPositionForFirstLoad(int jumpIndex, float scrollSpeedMultiplier) {
  _glide = Run(GlideTo(jumpIndex, std::clamp(SnapSpeed * scrollSpeedMultiplier, 1.f, kMaxSnapSpeed)));
}

bool ScrollSnapRect::NeedsScrollToCenter(const Node& item) {
  const int index = NearestTo(-Along(item.Position()));
  if (index == GetNearestItem()) return false;
  JumpTo(index);
  return true;
}

int ScrollSnapRect::GetNearestItem() const { return NearestTo(Offset()); }

// Picks the unlocked, affordable table with the highest unlock level; of equals the first wins,
// and 0 is returned when none fits. Unlock levels of 1, 5 and 10 at player level 7 give index 1.
int ScrollSnapRect::GetPlayableUnlockedIndex(int userCoins) const {
  const int playerLevel = RewardScaling::PlayerLevel();
  const std::vector<Node*> items = Items();
  int best = 0, bestLevel = 0;
  for (int i = 0; i < std::ssize(items); ++i) {
    const auto* table = items[i]->Get<ICarouselTable>();
    if (!table || table->UnlockLevel() > playerLevel || table->UnlockLevel() <= bestLevel) continue;
    if (userCoins >= 0 && table->TotalEntryFee() > userCoins) continue;
    best = i;
    bestLevel = table->UnlockLevel();
  }
  return best;
}

// Whatever has moved the content, the scales follow before it is drawn.
void ScrollSnapRect::Arrange() { ScaleChildren(); }

// It may have been hidden in mid-drag.
void ScrollSnapRect::OnEnable() {
  if (!IsGliding() && !_itemPositions.empty()) DirectJumpTo(GetNearestItem());
}

void ScrollSnapRect::OnBeginDrag() {
  _glide.Stop();
  // The item that the drag began on, by which OnEndDrag and AimFling tell whether it has turned to
  // another.
  _currentItem = GetNearestItem();
  DetachHiddenItems();
}

void ScrollSnapRect::OnEndDrag(const Pointer& pointer) {
  if (_itemPositions.empty()) return;
  if (const float velocity = _view->Velocity(); std::abs(velocity) >= VelocityBeforeSnap) {
    AimFling(Along({velocity, velocity}));
    return SmoothSnap();
  }
  const float moved = Along(pointer.position - pointer.pressedAt);
  int target = GetNearestItem();
  if (target == _currentItem && std::abs(moved) > kSwipeDistance) target += moved > 0 ? -1 : 1;
  JumpTo(target);
}

// A touchpad reports fractions of a notch, which add up.
void ScrollSnapRect::OnWheel(float notches) {
  if (_view->IsDragging()) return;
  // Three turns of 0.4 make 1.2: one step is taken and 0.2 is kept. A turn the other way drops the
  // remainder.
  _wheelTravel = notches * _wheelTravel < 0 ? notches : _wheelTravel + notches;
  const float steps = std::trunc(_wheelTravel);
  _wheelTravel -= steps;
  // In a glide the velocity is 0 and the current item is already the target, so quick turns add
  // up; in a coast the count starts from the nearest item.
  if (steps != 0)
    JumpTo((_view->Velocity() == 0 ? _currentItem : GetNearestItem()) - static_cast<int>(steps));
}

std::vector<Node*> ScrollSnapRect::Items() const {
  std::vector<Node*> items = Container().Children();
  std::erase_if(items, [](const Node* item) { return !item->IsActiveSelf() || item->IsDestroyed(); });
  return items;
}

void ScrollSnapRect::SetItemPositions(bool resize) {
  _glide.Stop();
  DetachHiddenItems();
  _itemPositions.clear();
  const std::vector<Node*> items = Items();
  if (items.empty()) return;

  if (resize || _pitch == 0) _pitch = static_cast<int>(PitchFactor * items.front()->Size().x);
  const int count = items.size(), length = count * _pitch;
  for (int i = 0; i < count; ++i) {
    // With a pitch of 300, three items sit at -300, 0 and 300, and the offsets stored are 300, 0
    // and -300.
    const int place = _pitch * i + _pitch / 2 - length / 2;
    items[i]->SetPosition(OnAxis(place));
    _itemPositions.push_back(-place);
  }
  Container().SetSize(_view->IsHorizontal() ? Vec2{1.f * length, 0} : Vec2{0, 1.f * length});
  _view->endInset = _pitch / 2 - 1;  // A unit of slack, as the places are rounded.
}

void ScrollSnapRect::DetachHiddenItems() {
  // Walks a copy, since Detach takes items out of the container's own list.
  for (Node* item : std::vector(Container().Children()))
    if (!item->IsActiveSelf()) Detach(*item);
}

void ScrollSnapRect::ScaleChildren() {
  if (_pitch == 0) return;
  for (Node* item : Container().Children()) {
    const float distance = std::abs(Offset() + Along(item->Position())) / _pitch;
    // The distance is in pitches: 0 gives a focus of 1, 1 gives 0.9 / 2.9 or about 0.31, and 1.9
    // or more gives 0.
    const float focus = Clamp01((Divider - distance) / (Divider + distance));
    item->SetScale(Lerp(DefaultScale, FocusedScale, Eased(Ease::InOutSine, focus)));
  }
}

Sequence ScrollSnapRect::GlideTo(int index, float speed) {
  if (_itemPositions.empty()) co_return;
  _currentItem = Clamped(index);
  // Otherwise what is left of a fling would go on moving the content against the glide.
  _view->SetVelocity(0);
  const Vec2 target = OnAxis(_itemPositions[_currentItem]);
  while (true) {
    const Vec2 position = Container().Position();
    const float distance = (target - position).Length(), seconds = Time::RealDelta();
    if (distance * distance < SnapDelta) break;
    // Covers a share of what is left, so the speed is about 11 times the distance, until below
    // some 3.6 units the steady 40 a second takes over.
    const float settling = std::max(distance * (1 - std::exp(-kSettleRate * seconds)), kCreepSpeed * seconds);
    Container().SetPosition(MoveTowards(position, target, std::min(settling, speed * 60 * seconds)));
    co_await NextFrame();
  }
  Container().SetPosition(target);
}

// Trims a fling so that it has slowed just short of an item, where the glide takes over at the same speed
// and never has to turn back. However short the flick, it leaves the item that it began on.
void ScrollSnapRect::AimFling(float velocity) {
  const int direction = velocity > 0 ? 1 : -1;
  const float coast = (std::abs(velocity) - VelocityBeforeSnap) / kCoastRate;
  int index = NearestTo(Offset() + direction * coast);
  // Offsets fall along the list, so the next item in the direction of travel is `index -
  // direction`; at either end the clamp holds it.
  if (index == _currentItem || (_itemPositions[index] - Offset()) * direction < 0)
    index = Clamped(index - direction);

  // A glide moves at 400 a second when 400 / 11, about 36.4 units, remain, so the fling has to
  // slow to that speed there. For an item 300 away `way` is 263.6, and the aimed speed is 400 +
  // 263.6 * 3, about 1191.
  const float way = (_itemPositions[index] - Offset()) * direction - VelocityBeforeSnap / kSettleRate;
  const float aimed = way > 0 ? direction * (VelocityBeforeSnap + way * kCoastRate) : 0;
  _view->SetVelocity(Along({aimed, aimed}));
}

Sequence ScrollSnapRect::Coast() {
  co_await Until([this] { return std::abs(_view->Velocity()) <= VelocityBeforeSnap; });
  co_await GlideTo(GetNearestItem(), SnapSpeed);
}

// Needs at least one item: with none the upper bound would be -1, below the lower one, which
// std::clamp does not allow.
int ScrollSnapRect::Clamped(int index) const { return std::clamp<int>(index, 0, _itemPositions.size() - 1); }

int ScrollSnapRect::NearestTo(float offset) const {
  if (_itemPositions.empty()) return _currentItem;
  const auto distance = [&](float position) { return std::abs(position - offset); };
  return std::ranges::min_element(_itemPositions, {}, distance) - _itemPositions.begin();
}
