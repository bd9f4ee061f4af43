// The smallest use of IScrollPreivew: a few numbers, every third in a view of another kind.
#pragma once

#include "engine/draw/Label.h"
#include "ui/carousel/IScrollPreivew.h"

// Feeds a list of numbers to the carousel. Enabling the component starts it at IndexToLoad, the
// index of an entry picks its template, and the focused item writes the number into its label.
class ViewTestItem : public ViewItem {
 public:
  explicit ViewTestItem(Ref<Label> testText) : TestText(testText) {}

  void SetData(int number) { TestText->SetText(std::to_string(number)); }
  void OutOfFocus() override {}

  Ref<Label> TestText;
};

class PreviewTest : public IScrollPreivew {
 public:
  // These need different identifiers, because the carousel tells kinds apart by them alone.
  ViewTemplate ItemPrefab1, ItemPrefab2;
  std::vector<int> DataToShow{1, 2, 3, 4, 5, 6};
  int IndexToLoad = 0;

 private:
  void OnEnable() override { Init(ItemPrefab1, IndexToLoad); }

  int GetTotalDataCount() const override { return DataToShow.size(); }
  const ViewTemplate* GetItemToPreview(int dataIndex) const override {
    // Indices 0 and 3 get the second kind, which in the default list are the numbers 1 and 4.
    return dataIndex % 3 == 0 ? &ItemPrefab2 : &ItemPrefab1;
  }
  void ItemIsInFocus(ViewItem& focusedItem, int currentDataIndex) override {
    if (auto* item = dynamic_cast<ViewTestItem*>(&focusedItem)) item->SetData(DataToShow[currentDataIndex]);
  }
};
