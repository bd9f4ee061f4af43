// The hub of the table's emoji. It holds the list, knows the seat that the picker aims at, and allows emoji
// during the tricks only. The sender is always the human.
#pragma once

#include "game/emoji/EmojiData.h"
#include "game/rules/Seats.h"
#include "game/scene/TablePart.h"

struct AssetList;

class EmojiController : public TablePart<EmojiController> {
 public:
  EmojiController();

  const EmojiList& EmojiData() const { return _emojiData; }
  bool PanelIsOpenForSelf() const { return _receiver == kHumanSeat; }

  void OpenEmojiPanel(int receiver);
  void SendEmoji(const EmojiDataGameObject& emoji) const { OnEmojiAskedToPlay.Raise(emoji, _receiver); }

  Event<> OnEmojiDownloaded, OnEmojiPanelOpen;
  Event<bool> EmojiCanBePlayed;
  Event<const EmojiDataGameObject&, int> OnEmojiAskedToPlay;  // With the receiving seat.

 private:
  void Start() override;
  void TakeList(const AssetList* list);
  void SetEmojiCanPlayStatus(bool canPlay);

  EmojiList _emojiData;
  int _receiver = kHumanSeat;
  bool _playingTricks = false;
};

// The hub, the buttons on the seats, the picker and the player.
void BuildEmoji(Node& root, Node& world);
