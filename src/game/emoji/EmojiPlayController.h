// Opens and closes the picker, and plays what is sent from it. A seat receives one emoji at a time.
#pragma once

#include "game/emoji/EmojiData.h"
#include "game/rules/Seats.h"
#include "ui/panels/PanelWithTween.h"

class EmojiPlayController : public Component {
 public:
  // Its node lies in the world.
  explicit EmojiPlayController(Ref<PanelWithTween> emojiPanel);

  bool DestoryEmotesAfterPlay = true;  // Otherwise one stays until it is replaced or the round ends.

 private:
  void EmojiToPlay(const EmojiDataGameObject& emojiToPlay, int receiver);
  void HideAllEmojiPlayed();

  Ref<PanelWithTween> _emojiPanel;
  PerSeat<Ref<Node>> _liveEmoji;
};
