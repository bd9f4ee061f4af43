/*
 * Builds one hidden speech bubble under each seat's node and gives them all, indexed by seat, to
 * the controller that it attaches to a new node under the root. The seats must exist first, since
 * each bubble is added to its player's node. A bubble stays hidden until its view is given a
 * message.
 */
#include "game/bidding/PlayersBubbleMessageController.h"
#include "game/scene/PanelOrder.h"
#include "game/seats/PlayersManagerMorvath.h"

namespace {

constexpr Vec2 kBubbleSize{148, 52};
constexpr int kTopSeat = 2;

// The top seat has no room above it, so it speaks to its left.
BubbleMessageView& AddBubble(int seat) {
  const bool sideways = seat == kTopSeat;
  Node& bubble = PlayerAt(seat).GetNode().Add("Bubble", sideways ? Vec2{-132, 4} : Vec2{0, 86}, kBubbleSize);
  bubble.SetActive(false).Attach<Box>(BoxStyle{kWhite, 20, {}, 0, Theme::kSoftShadow});
  Node& tail = bubble.Add("Tail", sideways ? Vec2{-3, 0} : Vec2{0, 3}, {18, 18});
  // A square turned by 45 degrees shows one corner as the pointer. It is as white as the bubble,
  // and its offset of 3 pulls it inwards so that the two shapes join.
  tail.SetAnchor(sideways ? Anchor::Right : Anchor::Bottom).SetRotation(45).Attach<Box>(BoxStyle{kWhite, 3});
  Node& text = bubble.Add("MessageText").Stretch({12, 0, 12, 0});
  // The view sits on the bubble's node, so activating the bubble is what triggers its punch.
  return bubble.Attach<BubbleMessageView>(
      text.Attach<Label>("", TextStyle{.size = 30, .color = Theme::kCardInk}));
}

}  // namespace

void BuildBidBubbles(Node& root) {
  PerSeat<Ref<BubbleMessageView>> bubbles;
  for (int seat = 0; seat < kSeatCount; ++seat) bubbles[seat] = AddBubble(seat);
  root.Add("FlyingBids").SetOrder(PanelOrder::kFlyingBid).Attach<PlayersBubbleMessageController>(bubbles);
}
