#include "core/util/ObjectPooling.h"

namespace ObjectPooling {
namespace {

Node& Create(const Template& item, const Node& spot, Node& parent) {
  return item(parent).SetRotation(0).SetCanvasPosition(spot.CanvasPosition());
}

}  // namespace

void InitializeObjectPooling(Queue& queueToAdd, int poolSize, const Template& itemToCreate,
                             Ref<Node> creationTransform, Node& itemParent) {
  if (!itemToCreate || !creationTransform) return;
  for (; poolSize > 0; --poolSize)
    ReturnItemItQueue(queueToAdd, Create(itemToCreate, *creationTransform, itemParent));
}

Node* GetItemFromObjectPool(Queue& queueOfItems, const Template& itemToCreate, Ref<Node> creationTransform,
                            Node& itemParent) {
  if (!itemToCreate || !creationTransform) return nullptr;
  while (!queueOfItems.empty()) {
    const auto item = queueOfItems.front();
    queueOfItems.pop_front();
    if (item && !item->IsDestroyed()) return &item->SetActive(true);
  }
  return &Create(itemToCreate, *creationTransform, itemParent).SetActive(true);
}

void ReturnItemItQueue(Queue& queueOfItems, Ref<Node> itemToReturn) {
  if (!itemToReturn) return;
  queueOfItems.push_back(itemToReturn);
  itemToReturn->SetActive(false);
}

}  // namespace ObjectPooling
