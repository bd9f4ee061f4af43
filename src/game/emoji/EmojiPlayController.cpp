/*
 * Turns the emoji hub's events into nodes on the table: it opens the picker, launches an emoji or
 * clears them all. A launch starts at the human's seat and is filed under its receiver, which is
 * how a newer emoji finds the one it replaces.
 */
#include "game/emoji/EmojiPlayController.h"

#include "core/log/PrintLog.h"
#include "game/cards/TableLayout.h"
#include "game/emoji/EmojiController.h"
#include "game/emoji/LiveEmoji.h"
#include "game/seats/PlayersManagerMorvath.h"

namespace {

Vec2 SpotOf(int seat) { return PlayerAt(seat).GetNode().Position(); }

}  // namespace

EmojiPlayController::EmojiPlayController(Ref<PanelWithTween> emojiPanel) : _emojiPanel(emojiPanel) {
  auto& hub = EmojiController::GetInstance();
  Listen(hub.OnEmojiAskedToPlay, &EmojiPlayController::EmojiToPlay);
  Listen(hub.OnEmojiPanelOpen, [this] { _emojiPanel->SetActive(true); });
  Listen(hub.EmojiCanBePlayed, [this](bool canPlayEmoji) {
    if (!canPlayEmoji) HideAllEmojiPlayed();
  });
}

void EmojiPlayController::EmojiToPlay(const EmojiDataGameObject& emojiToPlay, int receiver) {
  _emojiPanel->ClosedWithButtonClick();
  Ref<Node>& live = _liveEmoji[receiver];
  if (live) live->Destroy();
  live = GetNode().Add("LiveEmoji_" + std::to_string(receiver), SpotOf(kHumanSeat));
  live->SetUnit(TableLayout::kCanvasUnit);
  // The node measures in canvas units, so the world distance is divided by one: at 0.01 per unit,
  // a seat 3 away lies at 300.
  const Vec2 way = (SpotOf(receiver) - SpotOf(kHumanSeat)) / TableLayout::kCanvasUnit;
  auto& emoji = live->Attach<LiveEmoji>(emojiToPlay, way);
  if (DestoryEmotesAfterPlay) emoji.ExpireAfterItsDuration();
}

void EmojiPlayController::HideAllEmojiPlayed() {
  PrintLog::Log("Existing emotes are : {}", GetNode().Children().size());
  GetNode().DestroyChildren();
}
