// A button that steps through the designs of the cards' backs or faces and stores the choice for the table.
#pragma once

#include "engine/draw/Image.h"
#include "engine/widgets/Button.h"

class CardDesignChooser : public Component {
 public:
  void ChangeSelectedCard();

 protected:
  // The children of `cardsHolderPanel` are the sample cards, from back to front.
  CardDesignChooser(Button& button, Node& cardsHolderPanel, const char* key, int totalBackCards);

  virtual Sprite SampleOf(int design, int placeFromFront) const = 0;

 private:
  void Start() override { SetSelectedCard(); }
  void SetSelectedCard();
  Sequence AnimationPlayer();

  Ref<Node> _cardsHolderPanel;
  const char* _key;
  int _totalBackCards, _currentSelectedCard;
};

class CardBackSelectionButtonScript : public CardDesignChooser {
 public:
  CardBackSelectionButtonScript(Button& button, Node& cardsHolderPanel);

 private:
  Sprite SampleOf(int design, int placeFromFront) const override;
};

class CardFrontSelectionButtonScript : public CardDesignChooser {
 public:
  CardFrontSelectionButtonScript(Button& button, Node& cardsHolderPanel);

 private:
  Sprite SampleOf(int design, int placeFromFront) const override;
};
