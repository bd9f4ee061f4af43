#include "ui/effects/PuchukEffectSequence.h"

Sequence PuchukEffectSequence::Reveal() {
  const std::vector<Ref<Node>> items = ItemList;
  if (LayoutGroup) {
    // A layout places only active nodes, and each must have its place before it is frozen.
    for (auto item : items) item->SetActive(true);
    LayoutGroup->SetEnabled(true);
    LayoutGroup->Arrange();
    LayoutGroup->SetEnabled(false);
  }
  for (auto item : items) {
    auto& effect = item->SetActive(false).GetOrAttach<PuchukEffect>();
    if (Values) effect.SetValues(*Values);
  }

  co_await RealSeconds(Interval + Delay);
  for (auto item : items) {
    if (item) item->SetActive(true);
    co_await RealSeconds(Interval);
  }
  if (LayoutGroup) LayoutGroup->SetEnabled(true);
}
