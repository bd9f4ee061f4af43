// The saved game as the table reads it at a start: the record, the check that discards an impossible one,
// and the point where a possible one goes on, which must let the game go on.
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
    // What the table saves again reads back as the same game.
    Require(ParseSaveState(WriteSaveState(*ParseSaveState(text))) == ParseSaveState(text));
  }
  Fuzz::EndInput();
  return 0;
}
