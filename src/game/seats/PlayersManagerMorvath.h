// The world that the table stands in, and its four seats. It fits the camera and the seats to the screen.
#pragma once

#include "game/scene/TablePart.h"
#include "game/seats/PlayerMorvath.h"

class PlayersManagerMorvath : public TablePart<PlayersManagerMorvath> {
 public:
  PlayersManagerMorvath(PerSeat<Ref<PlayerMorvath>> players, Ref<Node> felt);

  PlayerMorvath& Player(int seat) const { return *_players[seat]; }
  Vec2 HalfExtent() const;  // The top right corner of the screen, in world units.

  void DrawBots();
  void ShowSeats();  // Visible again, with the names, faces and tallies of the game's state.
  void SetTurn(int seat);
  void ClearTurn() { SetTurn(-1); }

  Event<> OnResized;

 private:
  void Arrange() override;
  void ArrangePlayersPosition();

  PerSeat<Ref<PlayerMorvath>> _players;
  Ref<Node> _felt;
  Vec2 _screen;
};

inline PlayerMorvath& PlayerAt(int seat) { return PlayersManagerMorvath::GetInstance().Player(seat); }

// Makes `parent`'s child "World", with the felt and the seats.
Node& BuildTable(Node& parent);
