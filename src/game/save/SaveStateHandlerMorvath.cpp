/*
 * Stores the running game in the preferences as one JSON record and brings it back. Saving goes
 * from GameState through RecordOf to text; loading parses the text, has FindImpossibility check
 * it, and only then builds a GameState from the record and its resume point. The saved entry
 * doubles as the sign that a game is under way, so clearing it makes the next save count a new
 * start. The stake lives outside GameState, in TavrinConstants::CoinsPerPoint, which saving reads
 * and loading sets.
 */
#include "game/save/SaveStateHandlerMorvath.h"

#include "core/analytics/AnalyticsController.h"
#include "core/log/PrintLog.h"
#include "core/state/TavrinConstants.h"
#include "game/rules/CardQueries.h"
#include "game/rules/Constant.h"
#include "game/rules/Payout.h"
#include "game/seats/BotsList.h"
#include "player/currency/Currency.h"
#include "player/profile/Profile.h"
#include "player/profile/UserDataManager.h"

namespace {

constexpr auto kSavedGameKey = TavrinConstants::Key::KEY_GAME_SAVED_DATA;

}  // namespace

SaveStateMorvath SaveStateHandlerMorvath::RecordOf(const GameState& game) {
  SaveStateMorvath record;
  for (int index = 0; index < kSeatCount; ++index) {
    const SeatState& seat = game.seats[index];
    // Seats are pushed in order with their own number as Index, which AreSeatsPossible demands on
    // loading. IsActive is not set and keeps its default of false.
    record.PlayerList.push_back({.Index = index,
                                 .BotProfileIndex = seat.botProfile,
                                 .Hand = seat.bid,
                                 .ScoreHand = seat.tricks,
                                 .cardList = IndexesOfCards(seat.hand),
                                 .ThrownCard = seat.lastThrown.Index,
                                 .IsCardThrown = seat.hasThrown,
                                 .SaidHand = seat.bid != kNoBid});
  }
  record.GameRound = game.round;
  record.AllthrownCardlist = IndexesOfCards(game.played);
  record.CurrentThrownCards = IndexesOfCards(game.trick);
  for (Score score : game.scores) record.TotalScores.push_back(score.ToFloat());
  record.PlayerTurn = game.turn;
  record.NewRoundStarting = game.IsRoundScored();
  record.AllPlayerSaidTheirHandPoints = game.biddingClosed;
  record.EntryFee = TavrinConstants::CoinsPerPoint;
  return record;
}

namespace {

SeatState SeatFromRecord(const PlayerStateMorvath& player) {
  const bool human = player.Index == kHumanSeat;
  SeatState seat{CardsOfIndexes(player.cardList),    player.Hand,         player.ScoreHand,
                 human ? 0 : player.BotProfileIndex, {player.ThrownCard}, player.IsCardThrown};
  human ? SortCardListIndex(seat.hand) : SortPlayerCard(seat.hand);
  return seat;
}

// Needs a record that has passed FindImpossibility: seat numbers are used as array indexes and
// card numbers are taken as they are.
GameState FromRecord(const SaveStateMorvath& record, ResumePoint point) {
  GameState game;
  game.round = record.GameRound;
  // The resume point's seat is used, not the record's PlayerTurn, which still names the last
  // bidder in the save that closes the bidding.
  game.turn = point.seat;
  // Derived from the step, so the record's own AllPlayerSaidTheirHandPoints has no effect.
  game.biddingClosed = point.step != ResumePoint::Step::redeal && point.step != ResumePoint::Step::bid;
  for (const PlayerStateMorvath& player : record.PlayerList)
    game.seats[player.Index] = SeatFromRecord(player);
  game.trick = CardsOfIndexes(record.CurrentThrownCards);
  // A record may list the trick anywhere among the played cards; here it comes last.
  game.played = CardsOfIndexes(record.AllthrownCardlist);
  // Taking the trick out before appending it keeps each card once. Played 7, 20, 3, 41, 9 with 20
  // on the table becomes 7, 3, 41, 9, 20.
  std::erase_if(game.played, [&](PlayingCard card) { return CheckCardInList(game.trick, card); });
  game.played.insert(game.played.end(), game.trick.begin(), game.trick.end());
  for (float score : record.TotalScores) game.scores.push_back(Score::FromFloat(score));
  return game;
}

void ReportTotal(const char* event, const char* parameter, EPlayerStats stat) {
  AnalyticsController::LogEvent(event, parameter, Profile::GetPlayerTotalStats(stat));
}

}  // namespace

// A text of a single character counts as no saved game.
bool SaveStateHandlerMorvath::IfSaveDataExist() { return Prefs::GetString(kSavedGameKey).size() > 1; }

void SaveStateHandlerMorvath::ClearSavedData() { Prefs::DeleteKey(kSavedGameKey); }

void SaveStateHandlerMorvath::SaveMorvathGame() {
  if (_held) return;
  // This must run before the text is written, since the write itself makes the entry exist and the
  // start would never be counted.
  if (!IfSaveDataExist()) {
    UserDataManager::IncrementGameStarted();
    ReportTotal("morvath_played", "total_played", EPlayerStats::games_started);
  }
  Prefs::SetString(kSavedGameKey, WriteSaveState(RecordOf(CurrentGame())));
}

void SaveStateHandlerMorvath::ReleaseSaving() {
  _held = false;
  SaveMorvathGame();
}

std::optional<ResumePoint> SaveStateHandlerMorvath::LoadSavedMorvathGame(GameState& game) {
  const auto record = ParseSaveState(Prefs::GetString(kSavedGameKey));
  // A record that did not parse gets a reason too, so past the check below the record is known to
  // exist.
  const auto flaw = record ? FindImpossibility(*record, std::ssize(BotsList::BotProfileList)) : "unreadable";
  if (flaw) {
    PrintLog::Error("The saved game is discarded: " + std::string(*flaw));
    ClearSavedData();
    return std::nullopt;
  }
  const ResumePoint point = FindResumePoint(*record);
  // The caller's game is overwritten only here; after a discarded record it is left as it was.
  game = FromRecord(*record, point);
  TavrinConstants::CoinsPerPoint = record->EntryFee;
  return point;
}

void SaveStateHandlerMorvath::IncreaseGameWinCount(bool doubleWin, bool x8HandWin) {
  UserDataManager::IncrementGameWin();
  if (doubleWin) UserDataManager::IncrementDoubleWin();
  // An eight-bid win also counts the game as completed and adds experience here. At a stake of 100
  // the human is paid 600 coins.
  if (x8HandWin) {
    UserDataManager::Increment8BidWin();
    UserDataManager::IncrementGameCompleted();
    UserDataManager::IncrementXpValue(
        Constant::Win8BidXpValue(Profile::GetPlayerTotalStats(EPlayerStats::level)));
    Currency::IncreaseCurrency(ECurrency::coin,
                               EightBidCoinChanges(TavrinConstants::CoinsPerPoint)[kHumanSeat]);
  }
  ReportTotal("morvath_won", "total_won", EPlayerStats::games_won);
  ClearSavedData();
}
