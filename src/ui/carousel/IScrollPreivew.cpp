/*
 * Keeps three items in a row and slides them so that the chosen entry ends up in the middle. Init
 * builds the holders and the items and shows the starting entry; the buttons then call Move, which
 * turns the array of slots, fills the new centre item and tweens it and the one that leaves. Only
 * the centre item is given data, so a side item shows what it last held.
 */
#include "ui/carousel/IScrollPreivew.h"

#include "platform/Console.h"

void IScrollPreivew::Init(const ViewTemplate& defaultTemplate, int startingDataIndex) {
  if (NextButton) _next = Listen(NextButton->OnClick, &IScrollPreivew::MoveToNextItem);
  if (PreviousButton) _previous = Listen(PreviousButton->OnClick, &IScrollPreivew::MoveToPreviousItem);
  const int count = GetTotalDataCount();
  if (count <= 0) return Console::Warning("No data given  to show for preview. so halting");
  if (!defaultTemplate.build)
    return Console::Error("Default prefab to use is null. Please give a valid default prefab.");

  CreateHolders();
  for (const int place : {Left, Center, Right}) {
    MatchKind(_previewItems[place], defaultTemplate);
    Node& node = _previewItems[place]->GetNode();
    // A tween left from an earlier Init would pull the item away from the place set next.
    node.KillTweens();
    node.SetPosition(PositionOf(place));
    if (UseScaling) node.SetScale(ScaleFactorForUnFocusItem);
  }
  // The count is at least 1 here, so the range is valid; with 6 entries a start of 9 becomes 5.
  _currentDataIndex = std::clamp(startingDataIndex, 0, count - 1);
  InformFocusItem();
  // This comes last because the loop gave each slot the unfocused scale, and InformFocusItem may
  // have swapped the item.
  _previewItems[Center]->GetNode().SetScale(ScaleFactorForFocusItem);
}

void IScrollPreivew::ShowBothPreviewButtons(bool show) {
  ShowNextPreviewButton(show);
  ShowPreviousPreviewButton(show);
}

void IScrollPreivew::OnDisable() {
  for (auto item : _previewItems)
    if (item) item->OutOfFocus();
  for (auto item : _unUsedItems)
    if (item) item->OutOfFocus();
}

void IScrollPreivew::CreateHolders() {
  if (_previewItemsHolder) return;
  if (!PlaceHolder) PlaceHolder = GetNode().Add("Contents");
  _previewItemsHolder = PlaceHolder->Add("PreviewItemsHolder");
  // Being inactive, it hides the items that wait in the pool.
  _unUsedItemParent = PlaceHolder->Add("UnUsedItems").SetActive(false);
}

void IScrollPreivew::Move(int step) {
  const int count = GetTotalDataCount(), index = _currentDataIndex + step;
  // A tap during a slide is dropped, so the slots cannot turn again before the items have arrived.
  if (_moving.IsRunning() || !_previewItemsHolder || count <= 0) return;
  if (!Loop && index >= count) return Console::Info("Given data is the rightmost data. so halting.");
  if (!Loop && index < 0) return Console::Info("Given data is the leftmost data. So halting.");
  // Adding the count keeps the result from going negative: with 6 entries, a step back from 0
  // gives (-1 + 6) % 6 = 5.
  _currentDataIndex = (index + count) % count;

  const int leaving = Center - step, wrapping = Center + step;
  // A step forward turns a, b, c into b, c, a, and a step back gives c, a, b. The old centre item
  // b thus lands at `leaving`, and the one from the far end at `wrapping`.
  std::ranges::rotate(_previewItems, _previewItems.begin() + (step > 0 ? 1 : 2));
  InformFocusItem();

  // This item changes sides, so it jumps; a slide would carry it across the centre.
  _previewItems[wrapping]->GetNode().SetPosition(PositionOf(wrapping));
  if (UseScaling) _previewItems[leaving]->OutOfFocus();
  const auto slide = [this](int place, float scale) -> Running {
    Tweener tween =
        Tween(_previewItems[place]).OnRealTime().MoveTo(PositionOf(place), TotalTime).With(ItemEase);
    return UseScaling ? tween.ScaleTo(scale, TotalTime) : tween;
  };
  slide(leaving, ScaleFactorForUnFocusItem);
  // Both slides last TotalTime, so watching this one is enough to know when the move is over.
  _moving = slide(Center, ScaleFactorForFocusItem);
}

void IScrollPreivew::InformFocusItem() {
  // Null leaves the centre item as it is, but the buttons are still updated.
  if (const ViewTemplate* kind = GetItemToPreview(_currentDataIndex)) {
    MatchKind(_previewItems[Center], *kind);
    ItemIsInFocus(*_previewItems[Center], _currentDataIndex);
  }
  ShowNextPreviewButton(Loop || _currentDataIndex < GetTotalDataCount() - 1);
  ShowPreviousPreviewButton(Loop || _currentDataIndex > 0);
}

// An item of another kind goes to the pool, and its successor takes its spot.
void IScrollPreivew::MatchKind(Ref<ViewItem>& slot, const ViewTemplate& kind) {
  if (slot && slot->identifier == kind.identifier) return;
  const Ref<ViewItem> old = std::exchange(slot, TakeItem(kind));
  if (!old) return;
  Node& node = old->GetNode();
  // The successor may appear in the middle of a Move, and its slide must start where the old item
  // stood.
  slot->GetNode().SetPosition(node.Position()).SetScale(node.Scale());
  node.KillTweens();
  node.SetParent(*_unUsedItemParent, false);
  _unUsedItems.push_back(old);
}

ViewItem& IScrollPreivew::TakeItem(const ViewTemplate& kind) {
  const auto idle = std::ranges::find_if(
      _unUsedItems, [&](auto item) { return item && item->identifier == kind.identifier; });
  ViewItem& item = idle == _unUsedItems.end() ? kind.build(*_unUsedItemParent) : **idle;
  // This makes `idle` invalid, so the item was taken from it before. For a newly built item it
  // removes nothing.
  std::erase(_unUsedItems, Ref<ViewItem>(item));
  item.identifier = kind.identifier;
  item.GetNode()
      .SetName(std::to_string(_itemsTaken++))
      .SetActive(true)
      .SetParent(*_previewItemsHolder, false);
  return item;
}

void IScrollPreivew::ShowButton(Ref<Button> button, bool show) const {
  if (!button) return;
  // When buttons are hidden instead of locked, this only ever unlocks; the active flag follows
  // `show`.
  if (show || ChangePreviewButtonInteraction) button->SetInteractable(show);
  if (!ChangePreviewButtonInteraction) button->SetActive(show);
}

Vec2 IScrollPreivew::PositionOf(int place) const {
  // With a width of 5 and no gap the places stand at x = -5, 0 and 5, the outer two at twice the
  // centre's vertical offset.
  return {(place - Center) * (WidthOfTheItem + GapBetweenTheItems), place == Center ? YOffSet : 2 * YOffSet};
}
