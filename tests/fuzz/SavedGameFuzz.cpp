// The saved game as the table reads it at a start: the record, the check that discards an impossible one,
// and the point where a possible one goes on, which must let the game go on. The resumed game, saved again,
// must resume as the same game at the same point, and hold what the input holds, read apart from the game.
#include <algorithm>

#include "core/state/TavrinConstants.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/Input.h"
#include "fuzz/Rules.h"
#include "game/conductor/GameState.h"
#include "game/rules/LegalMoves.h"
#include "game/rules/Payout.h"
#include "game/save/SaveStateHandlerMorvath.h"
#include "platform/Prefs.h"

namespace {

using Fuzz::FieldOr;
using Fuzz::Require;

std::vector<int> Sorted(std::vector<int> cards) {
  std::ranges::sort(cards);
  return cards;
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

// Every field that the table reads, as the input gives it: a reader that drops one agrees with itself, but
// not with the bytes.
void RequireAsSaved(const Fuzz::Input& input, const GameState& game) {
  using Cards = std::vector<int>;
  Require(game.round == FieldOr(input, "GameRound", 0), "the round");
  Require(TavrinConstants::CoinsPerPoint == FieldOr(input, "EntryFee", 0), "the stake");
  for (const auto& player : Fuzz::Field(input, "PlayerList")) {
    const int index = FieldOr(player, "Index", 0);
    const SeatState& seat = game.seats[index];
    Require(Sorted(IndexesOfCards(seat.hand)) == Sorted(FieldOr<Cards>(player, "cardList")), "a hand");
    Require(seat.bid == FieldOr(player, "Hand", 0) && seat.tricks == FieldOr(player, "ScoreHand", 0),
            "a bid or the tricks won");
    // The human plays as no bot.
    Require(seat.botProfile == (index == kHumanSeat ? 0 : FieldOr(player, "BotProfileIndex", 0)), "a bot");
    Require(seat.lastThrown.Index == FieldOr(player, "ThrownCard", 0) &&
                seat.hasThrown == FieldOr(player, "IsCardThrown", false),
            "a seat's last card");
  }
  Require(IndexesOfCards(game.trick) == FieldOr<Cards>(input, "CurrentThrownCards"), "the trick");
  Require(Sorted(IndexesOfCards(game.played)) == Sorted(FieldOr<Cards>(input, "AllthrownCardlist")),
          "the cards played");
  const auto scores = FieldOr<std::vector<float>>(input, "TotalScores");
  Require(game.scores.size() == scores.size(), "the number of scores");
  for (std::size_t i = 0; i < scores.size(); ++i)
    Require(game.scores[i] == Score::FromFloat(scores[i]), "a score");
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
    RequireAsSaved(Fuzz::ParseInput(text), game);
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
