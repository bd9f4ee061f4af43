/*
 * Joins two independent signals, the arrival of the downloaded list and the start or end of the
 * tricks, into one event that says whether emoji can be played. The picker reads the list and the
 * chosen receiver from here.
 */
#include "game/emoji/EmojiController.h"

#include "core/download/AddressableDownloader.h"
#include "core/log/PrintLog.h"
#include "game/conductor/GameManagerMorvath.h"
#include "game/seats/PlayersManagerMorvath.h"

EmojiController::EmojiController() {
  Listen(AddressableDownloader::OnEmojiPrefabDownloaded, &EmojiController::TakeList);
  Listen(GameManagerMorvath::GetInstance().OnPlayingTricks, &EmojiController::SetEmojiCanPlayStatus);
}

void EmojiController::Start() {
  if (auto* downloader = AddressableDownloader::GetInstance()) downloader->DownloadEmojiItems();
}

void EmojiController::TakeList(const AssetList* list) {
  // A null list becomes an empty one, which keeps the buttons hidden.
  _emojiData = list ? UsableEmoji(list->As<EmojiDataGameObject>()) : EmojiList();
  OnEmojiDownloaded.Raise();
  // A list that arrives in the middle of the tricks has missed the start signal, so it is
  // repeated; at that time the empty list had turned it into false.
  if (_playingTricks) SetEmojiCanPlayStatus(true);
}

void EmojiController::SetEmojiCanPlayStatus(bool canPlay) {
  _playingTricks = canPlay;
  EmojiCanBePlayed.Raise(canPlay && !_emojiData.empty());
}

void EmojiController::OpenEmojiPanel(int receiver) {
  _receiver = receiver;  // First, as the picker fills itself during the event.
  PrintLog::Log("Receiver is : {}", PlayerAt(receiver).GetNode().Name());
  if (PanelIsOpenForSelf()) PrintLog::Log("Sender & receiver same ");
  OnEmojiPanelOpen.Raise();
}
