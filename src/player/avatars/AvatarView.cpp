/*
 * Binds a picker tile to one avatar record and passes clicks on to the owner's callback.
 */
#include "player/avatars/AvatarView.h"

AvatarView::AvatarView(Button& profileButton, Ref<Image> image, Ref<Label> name, Ref<Node> selectionIndicator)
    : _profileImage(image), _name(name), _selectionIndicator(selectionIndicator) {
  Listen(profileButton.OnClick, &AvatarView::OnItemClicked);
}

void AvatarView::SetData(AvatarRef data, OnChosen onSelectedAction) {
  _data = std::move(data);
  _onSelectedAction = std::move(onSelectedAction);
  _binding = Listen(_data->IsSelected.OnChanged, &AvatarView::SetSelection);
  _profileImage->SetSprite(_data->avatarSprite);
  _name->SetText(_data->name);
  // The subscription reports later changes only, so the present state is applied here.
  SetSelection(static_cast<bool>(_data->IsSelected));
}

void AvatarView::OnItemClicked() {
  if (_onSelectedAction) _onSelectedAction(*_data);
}
