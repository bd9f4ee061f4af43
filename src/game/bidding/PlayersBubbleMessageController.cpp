/*
 * Passes bid messages on to the seats' bubbles and, for AnimateTheMessageText, flies a copy of the
 * bubble's text to the seat's badge before that seat shows its tally.
 */
#include "game/bidding/PlayersBubbleMessageController.h"

#include "game/seats/PlayersManagerMorvath.h"

namespace {

constexpr float kJumpHeight = 70;  // Any higher, and the top seat's bid would leave the screen.
constexpr TextStyle kFlyingBid{.size = 36, .shadow = kBlack.WithAlpha(0.5f)};

}  // namespace

void PlayersBubbleMessageController::SetMessage(int playerIndex, const std::string& message,
                                                bool delayMessage) {
  _bubbles[playerIndex]->SetMessage(message, delayMessage);
}

void PlayersBubbleMessageController::AnimateTheMessageText(int playerIndex) {
  // The copy takes its text and place from the label, so it is made before the bubble is hidden.
  MoveToDestination(_bubbles[playerIndex]->MessageText(), playerIndex);
  _bubbles[playerIndex]->SetActive(false);
}

void PlayersBubbleMessageController::MoveToDestination(const Label& text, int playerIndex) {
  Node& copy = GetNode().Add("FlyingBid", {}, {50, 50}).SetCanvasPosition(text.GetNode().CanvasPosition());
  copy.Attach<Label>(text.Text(), kFlyingBid);
  const Vec2 slot = copy.PositionFor(PlayerAt(playerIndex).Badge().CanvasPosition());

  Tweener flight = Tween(copy).ScaleTo(1.2f, 0.25f).Then();
  flight.ScaleTo(1, 0.5f).JumpTo(slot, kJumpHeight, 1, 0.5f).With(Ease::InOutSine).Then();
  flight.PunchScale(0.4f, 0.25f).OnComplete([&copy, playerIndex] {
    // The tally waits for the landing punch. The copy goes last, since this callback belongs to
    // its own tween.
    PlayerAt(playerIndex).ShowTally();
    copy.Destroy();
  });
}
