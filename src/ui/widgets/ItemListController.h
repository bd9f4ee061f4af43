// The base of a list that shows one view per item. Views are made on demand and reused, never destroyed;
// filling them, and hiding the spare ones, is up to the derived list.
#pragma once

#include <vector>

#include "engine/scene/Layout.h"

template <class Data, class View>
class ItemListController : public Component {
 public:
  using Prefab = std::function<View&(Node& container)>;  // Adds one view to the container.

  ItemListController() = default;
  ItemListController(Ref<Node> container, Prefab prefab)
      : ListingContainer(container), ItemViewPrefab(std::move(prefab)) {}

  Ref<Node> ListingContainer;
  Prefab ItemViewPrefab;
  Ref<Layout> SizeFitter;  // Optional. It stops fitting once there are items, so not for a list that grows.
  std::vector<Data> DataList;
  std::vector<Ref<View>> ViewItemList;

 protected:
  void OnEnable() override { _activatedJustNow = true; }  // Overrides call it before they load their data.

  void ManageTheList(std::vector<Data> itemsData, const std::function<void()>& managed = {}) {
    DataList = std::move(itemsData);
    Run(SwitchFitter(DataList.empty()));
    while (ViewItemList.size() < DataList.size()) {
      View& view = ItemViewPrefab(*ListingContainer);
      view.GetNode().SetScale(1);
      ViewItemList.emplace_back(view);
    }
    if (managed) managed();
  }

 private:
  Sequence SwitchFitter(bool fits) {
    if (_activatedJustNow) co_await Seconds(0.15);
    _activatedJustNow = false;
    if (SizeFitter) SizeFitter->SetFitsContent(fits);
  }

  bool _activatedJustNow = false;
};
