// An emoji on the table, from its launch to the end of its lifetime. Its node stays on the sender's seat.
#pragma once

#include "game/emoji/EmojiData.h"

class LiveEmoji : public Component {
 public:
  LiveEmoji(EmojiDataGameObject emoji, Vec2 receiver);  // As seen from the sender.

  void ExpireAfterItsDuration();

 private:
  Sequence Fly();
  void PlayMainAnimation();
  Sequence MovePart(MovingObjectOfEmoji part);

  EmojiDataGameObject _emoji;
  Vec2 _receiver;
  Ref<Node> _body;
  Ref<Image> _picture;
};
