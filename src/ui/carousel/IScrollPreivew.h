// Shows one entry of a list at a time in the middle of three slots, and slides to the next or the previous on
// real time. A derived class supplies the entries. Items of a kind that is not needed wait in a pool.
#pragma once

#include <array>
#include <vector>

#include "engine/widgets/Button.h"

class ViewItem : public Component {
 public:
  virtual void OutOfFocus() = 0;

  std::string identifier;  // That of its template.
};

struct ViewTemplate {
  std::string identifier = "preview_item";
  std::function<ViewItem&(Node& parent)> build;
};

class IScrollPreivew : public Component {
 public:
  void Init(const ViewTemplate& defaultTemplate, int startingDataIndex);
  void MoveToNextItem() { Move(1); }
  void MoveToPreviousItem() { Move(-1); }

  void ShowNextPreviewButton(bool show) { ShowButton(NextButton, show); }
  void ShowPreviousPreviewButton(bool show) { ShowButton(PreviousButton, show); }
  void ShowBothPreviewButtons(bool show);

  float WidthOfTheItem = 5, GapBetweenTheItems = 0, YOffSet = 0;
  float TotalTime = 0.25f;
  bool Loop = false;
  bool ChangePreviewButtonInteraction = false;  // A button that is not needed is locked instead of hidden.
  Ease ItemEase = Ease::OutQuad;
  bool UseScaling = true;
  float ScaleFactorForFocusItem = 1, ScaleFactorForUnFocusItem = 1;
  Ref<Button> NextButton, PreviousButton;  // Optional.
  Ref<Node> PlaceHolder;                   // Created when missing.

 protected:
  virtual int GetTotalDataCount() const = 0;
  virtual void ItemIsInFocus(ViewItem& focusedItem, int currentDataIndex) = 0;
  virtual const ViewTemplate* GetItemToPreview(int dataIndex) const = 0;  // Null: nothing to fill.

  void OnDisable() override;

 private:
  enum Place { Left, Center, Right };

  void CreateHolders();
  void Move(int step);
  void InformFocusItem();
  void MatchKind(Ref<ViewItem>& slot, const ViewTemplate& kind);
  ViewItem& TakeItem(const ViewTemplate& kind);
  void ShowButton(Ref<Button> button, bool show) const;
  Vec2 PositionOf(int place) const;

  std::array<Ref<ViewItem>, 3> _previewItems;  // By place.
  std::vector<Ref<ViewItem>> _unUsedItems;
  Ref<Node> _previewItemsHolder, _unUsedItemParent;
  Subscription _next, _previous;
  Running _moving;
  int _currentDataIndex = 0, _itemsTaken = 0;
};
