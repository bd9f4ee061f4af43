// One seat: it shows who sits there with their bid and tricks, and it bids and chooses cards, as a bot or by
// asking the human. Its node lies in the world, and its children are laid out in canvas units.
#pragma once

#include <string>

#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "game/conductor/GameState.h"

class PlayerMorvath : public Component {
 public:
  struct View {
    Ref<Image> face;
    Ref<Label> name, tally;  // The tally reads "tricks/bid".
    Ref<Node> badge, glow;
  };

  PlayerMorvath(int id, View view) : Id(id), _view(view) {}

  std::string PlayerName() const;
  Sprite GetPlayerSprite() const;
  Node& Badge() const { return *_view.badge; }  // Where bids and won tricks fly to.

  void ShowIdentity();
  void ShowTally();  // Catches up with the bid and the tricks in the game's state.
  void ShowTrickWon();
  void SetOnTurn(bool onTurn);

  // Neither changes the seat's bid or hand; the turn engine does.
  Task<int> SayHand(int predictedTricks);
  Task<PlayingCard> ChooseCard();

  const int Id;

 private:
  SeatState& State() const { return CurrentGame().seats[Id]; }

  View _view;
};
