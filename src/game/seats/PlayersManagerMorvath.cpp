/*
 * Keeps the seats, the felt and the camera's scale in step with the screen size, and passes seat
 * changes on to the players. Bots must be drawn before ShowSeats, which reads their names and
 * faces from the game state.
 */
#include "game/seats/PlayersManagerMorvath.h"

#include "engine/scene/Camera.h"
#include "game/cards/TableLayout.h"
#include "game/seats/BotsList.h"

PlayersManagerMorvath::PlayersManagerMorvath(PerSeat<Ref<PlayerMorvath>> players, Ref<Node> felt)
    : _players(players), _felt(felt) {
  ArrangePlayersPosition();
}

Vec2 PlayersManagerMorvath::HalfExtent() const { return GetNode().Get<Camera>()->HalfExtent(); }

void PlayersManagerMorvath::DrawBots() {
  const std::vector<int> drawn = BotsList::GetBotsList(kSeatCount);
  // Seat 0 gets no profile, so the first drawn index goes unused.
  for (int seat = 1; seat < kSeatCount; ++seat) CurrentGame().seats[seat].botProfile = drawn[seat];
}

void PlayersManagerMorvath::ShowSeats() {
  for (const Ref<PlayerMorvath>& player : _players) {
    // Running tweens are stopped first, or they could go on changing the alpha set next.
    player->GetNode().KillTweens();
    player->GetNode().SetActive(true).SetAlpha(1);
    player->ShowIdentity();
    player->ShowTally();
  }
  ClearTurn();
}

void PlayersManagerMorvath::SetTurn(int seat) {
  for (const Ref<PlayerMorvath>& player : _players) player->SetOnTurn(player->Id == seat);
}

void PlayersManagerMorvath::Arrange() {
  if (GetNode().Size() == _screen) return;
  ArrangePlayersPosition();
  // Raised after the seats have moved, so listeners can read the new positions.
  OnResized.Raise();
}

void PlayersManagerMorvath::ArrangePlayersPosition() {
  _screen = GetNode().Size();
  // The unit is the number of screen units per world unit: a height of 1000 with a camera half
  // height of 5 gives 1000 / 2 / 5 = 100. It is set before HalfExtent is read, since that is
  // measured in world units.
  GetNode().SetUnit(_screen.y / 2 / TableLayout::CameraHalfHeight(_screen.x / _screen.y));
  const Vec2 half = HalfExtent();
  for (const Ref<PlayerMorvath>& player : _players) {
    player->GetNode().SetPosition(TableLayout::SeatPosition(player->Id, half));
  }
  const Rect felt = TableLayout::Felt(half);
  _felt->SetPosition(felt.Center()).SetSize(felt.Size());
}
