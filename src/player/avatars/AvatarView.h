// One tile of the avatar picker.
#pragma once

#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "player/avatars/AvatarData.h"

class AvatarView : public Component {
 public:
  using OnChosen = std::function<void(const AvatarData&)>;

  AvatarView(Button& profileButton, Ref<Image> image, Ref<Label> name, Ref<Node> selectionIndicator);

  // The data must not be null. Calling this again points the tile at another record and replaces
  // the earlier subscription.
  void SetData(AvatarRef data, OnChosen onSelectedAction);

 private:
  void SetSelection(bool selected) { _selectionIndicator->SetActive(selected); }
  void OnItemClicked();

  Ref<Image> _profileImage;
  Ref<Label> _name;
  Ref<Node> _selectionIndicator;
  // Shared, so the record lives while the tile shows it, even after it leaves the store.
  AvatarRef _data;
  OnChosen _onSelectedAction;
  Subscription _binding;
};
