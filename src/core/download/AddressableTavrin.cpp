/*
 * Creates the shared loader on first use and runs list requests on it as sequences.
 */
#include "core/download/AddressableTavrin.h"

#include "core/Settings.h"

namespace {

Sequence DeliverList(std::string label, std::function<void(const AddressableHelper::Assets&)> onLoaded) {
  const auto assets = co_await AddressableTavrin::Helper().GetListOfItems(label);
  if (onLoaded) onLoaded(assets);
}

}  // namespace

AddressableHelper& AddressableTavrin::Helper() {
  // The address is read from the settings only here, so a change takes effect after Forget.
  if (!_addressableHelper)
    _addressableHelper = std::make_unique<AddressableHelper>(Settings::Get().bundleBaseUrl);
  return *_addressableHelper;
}

void AddressableTavrin::GetMultipleItemWithAddress(std::string addressableKey,
                                                   std::function<void(const Assets&)> onLoaded) {
  Run(DeliverList(std::move(addressableKey), std::move(onLoaded)));
}

void AddressableTavrin::RemoveAllListenerAndOperations() {
  // Does not create a loader just to empty it; items kept for repeated requests remain.
  if (_addressableHelper) _addressableHelper->ReleaseAllAsyncOperations();
}
