/*
 * Steps to the next design on each tap, flips the sample cards over to it and stores it in the
 * preferences. The base class keeps the index, the animation and the storing, while the subclasses
 * supply the key, the number of designs and the sprite of each sample. The index moves on at once,
 * but the pictures and the stored value follow halfway through the flip.
 */
#include "menu/settings/CardDesignChooser.h"

#include <fmt/core.h>

#include "core/state/TavrinConstants.h"
#include "platform/Prefs.h"

namespace {

constexpr int kBackDesigns = 4, kFaceDesigns = 2;
constexpr float kFlipSeconds = 0.2f;

// The ace of spades, with a diamond and a club behind it to show the colours of the suits.
constexpr int kSampleFaces[] = {0, 50, 38};

}  // namespace

CardDesignChooser::CardDesignChooser(Button& button, Node& cardsHolderPanel, const char* key,
                                     int totalBackCards)
    : _cardsHolderPanel(cardsHolderPanel),
      _key(key),
      _totalBackCards(totalBackCards),
      _currentSelectedCard(Prefs::GetInt(key)) {
  // A stored index outside the range falls back to the first design, so SampleOf is not asked for
  // one beyond the set.
  if (_currentSelectedCard < 0 || _currentSelectedCard >= totalBackCards) _currentSelectedCard = 0;
  Listen(button.OnClick, &CardDesignChooser::ChangeSelectedCard);
}

void CardDesignChooser::SetSelectedCard() {
  // The children run from back to front, so the place counts down: three cards get 2, 1 and 0.
  int place = _cardsHolderPanel->Children().size();
  for (Node* card : _cardsHolderPanel->Children())
    card->Get<Image>()->SetSprite(SampleOf(_currentSelectedCard, --place));
  Prefs::SetInt(_key, _currentSelectedCard);
}

void CardDesignChooser::ChangeSelectedCard() {
  _currentSelectedCard = (_currentSelectedCard + 1) % _totalBackCards;
  Run(AnimationPlayer());
}

Sequence CardDesignChooser::AnimationPlayer() {
  // The panel narrows to no width before the pictures change, which hides the swap.
  Tween(_cardsHolderPanel).OnRealTime().ScaleTo({0, 1}, kFlipSeconds).With(Ease::InQuad);
  co_await RealSeconds(kFlipSeconds);
  SetSelectedCard();
  // Another quick tap may have started its own tween on the panel, which would work against the
  // widening.
  _cardsHolderPanel->KillTweens();
  Tween(_cardsHolderPanel).OnRealTime().ScaleTo(1, kFlipSeconds);
}

CardBackSelectionButtonScript::CardBackSelectionButtonScript(Button& button, Node& cardsHolderPanel)
    : CardDesignChooser(button, cardsHolderPanel, TavrinConstants::Key::KEY_BACK_CARD_NUM, kBackDesigns) {}

Sprite CardBackSelectionButtonScript::SampleOf(int design, int) const {
  return fmt::format("Images/CardsBack/{}", design);
}

CardFrontSelectionButtonScript::CardFrontSelectionButtonScript(Button& button, Node& cardsHolderPanel)
    : CardDesignChooser(button, cardsHolderPanel, TavrinConstants::Key::KEY_FROMT_CARD_NUM, kFaceDesigns) {}

Sprite CardFrontSelectionButtonScript::SampleOf(int design, int placeFromFront) const {
  // The front card shows face 0. With more than three samples the faces repeat: place 3 shows face
  // 0 again.
  return fmt::format("Images/cards/{}/{}", design, kSampleFaces[placeFromFront % std::size(kSampleFaces)]);
}
