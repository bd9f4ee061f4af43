// The saved game as the table reads it at a start: the record, the check that discards an impossible one,
// and the point where a possible one goes on, which must let the game go on. The resumed game, saved again,
// must resume as the same game at the same point.
#include <algorithm>
#include <cstdlib>

#include "core/state/TavrinConstants.h"
#include "fuzz/FuzzHost.h"
#include "game/conductor/GameState.h"
#include "game/rules/LegalMoves.h"
#include "game/rules/Payout.h"
#include "game/save/SaveStateHandlerMorvath.h"
#include "platform/Prefs.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// What saving keeps of a record as it was read: the fields that only follow from the others, or that the
// table never reads, are left out, and so is the order of cards that the table sorts.
SaveStateMorvath Kept(SaveStateMorvath record, ResumePoint point) {
  for (auto& player : record.PlayerList) {
    std::ranges::sort(player.cardList);
    player.IsActive = player.SaidHand = false;
    if (player.Index == kHumanSeat) player.BotProfileIndex = 0;
  }
  std::ranges::sort(record.AllthrownCardlist);
  record.PlayerTurn = point.seat;
  record.NewRoundStarting = record.AllPlayerSaidTheirHandPoints = false;
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Prefs::SetString(TavrinConstants::Key::KEY_GAME_SAVED_DATA, text);

  GameState game;
  const auto point = SaveStateHandlerMorvath::LoadSavedMorvathGame(game);
  if (!point) {
    Require(!SaveStateHandlerMorvath::IfSaveDataExist());
  } else {
    Require(point->seat >= 0 && point->seat < kSeatCount);
    const SeatState& seat = game.seats[point->seat];
    switch (point->step) {
      case ResumePoint::Step::play:
        Require(game.trick.size() < kSeatCount && !FindLegalMoves(seat.hand, game.trick).cards.empty());
        break;
      case ResumePoint::Step::redeal:
      case ResumePoint::Step::bid: Require(game.played.empty() && seat.bid == kNoBid); break;
      case ResumePoint::Step::endRound:
      case ResumePoint::Step::nextRound:
        for (const SeatState& each : game.seats) Require(each.hand.empty());
        break;
    }
    Require(std::ssize(game.scores) <= kScoresPerGame);
    CoinChanges(Totals(game.scores), TavrinConstants::CoinsPerPoint);
    const auto record = ParseSaveState(text);
    Require(ParseSaveState(WriteSaveState(*record)) == record);
    // Saved again as the table saves it, the game resumes at the same point, as the same game.
    const SaveStateMorvath saved = SaveStateHandlerMorvath::RecordOf(game);
    Require(Kept(saved, *point) == Kept(*record, *point));
    Prefs::SetString(TavrinConstants::Key::KEY_GAME_SAVED_DATA, WriteSaveState(saved));
    GameState resumed;
    Require(SaveStateHandlerMorvath::LoadSavedMorvathGame(resumed) == point);
    Require(SaveStateHandlerMorvath::RecordOf(resumed) == saved);
  }
  Fuzz::EndInput();
  return 0;
}
