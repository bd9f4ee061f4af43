// Reuses nodes through a queue that the caller owns. They are inactive while they wait.
#pragma once

#include <deque>
#include <functional>

#include "engine/scene/Node.h"

namespace ObjectPooling {

using Queue = std::deque<Ref<Node>>;
using Template = std::function<Node&(Node& parent)>;  // Builds one item.

// New items appear under `itemParent`, on the spot of `creationTransform`.
void InitializeObjectPooling(Queue& queueToAdd, int poolSize, const Template& itemToCreate,
                             Ref<Node> creationTransform, Node& itemParent);
// Null only when the template or the spot is missing.
Node* GetItemFromObjectPool(Queue& queueOfItems, const Template& itemToCreate, Ref<Node> creationTransform,
                            Node& itemParent);
void ReturnItemItQueue(Queue& queueOfItems, Ref<Node> itemToReturn);

}  // namespace ObjectPooling
