/*
 * Decides on one touch from a single look at the screen. What blocks the table comes first, then
 * the bid, then a card. The one thing remembered between looks is that a bid number was just
 * touched.
 */
#include "support/app/ScriptedPlayer.h"

#include <utility>

bool ScriptedPlayer::IsGameOver(const Screen& screen) { return screen.Control("Home"); }

std::vector<ScreenNode> ScriptedPlayer::Hand(const Screen& screen) {
  std::vector<ScreenNode> hand = screen.nodes;
  std::erase_if(hand,
                [](const ScreenNode& node) { return !node.tappable || !node.name.starts_with("Card_"); });
  return hand;
}

std::optional<ScriptedPlayer::Touch> ScriptedPlayer::NextTouch(const Screen& screen) {
  if (const auto* next = screen.Control("NextRound")) return Touch{next->pixel};
  if (const auto* close = screen.Control("CloseButton"); close && screen.Find("RectangleAd"))
    return Touch{close->pixel};

  const auto* ok = screen.Control("HandOkBtn");
  // The flag is cleared at this look whether or not the button is there. If it is missing, the
  // number is touched again and the next look tries once more.
  if (std::exchange(_hasChosenBid, false) && ok) return Touch{ok->pixel};
  if (const auto* number = screen.Control("BidButton_" + std::to_string(bid))) {
    _hasChosenBid = true;
    return Touch{number->pixel};
  }

  const std::vector<ScreenNode> hand = Hand(screen);
  if (hand.empty() || !IsAskedToThrow(screen)) return std::nullopt;
  // The cards that may not be played are drawn smaller.
  const auto isSmaller = [](const ScreenNode& a, const ScreenNode& b) { return a.size.x < b.size.x; };
  // Walking backwards makes the rightmost of equally wide cards win, since max_element keeps the
  // first largest it meets.
  const Vec2 card = std::max_element(hand.rbegin(), hand.rend(), isSmaller)->pixel;
  return throwsByTap ? Touch{card} : Touch{card, card - Vec2{0, 200}};
}
