/*
 * Runs a game as coroutines kept in a single slot, _round, so starting a new deal replaces the one
 * in progress. A new or resumed game meets in PlayFrom, which enters the round at a given step and
 * runs on through bids, tricks and scoring. There the sequence ends; the score board's call to
 * StartNewRound begins the next deal. All of it works on the one GameState held here, which the
 * other table parts reach through CurrentGame. Saves come after each deal and each scored round,
 * so the stored game matches a step that Resume can enter.
 */
#include "game/conductor/GameManagerMorvath.h"

#include <fmt/core.h>

#include "ads/AdsController.h"
#include "core/log/ReportsLog.h"
#include "core/scenes/TavrinUtil.h"
#include "core/state/TavrinConstants.h"
#include "game/cards/CardManagerMorvath.h"
#include "game/conductor/TurnHandlerMorvath.h"
#include "game/entry/GameEntryController.h"
#include "game/save/SaveStateHandlerMorvath.h"
#include "game/scene/GameSpeed.h"
#include "game/scoreboard/MorvathHandValueCalculator.h"
#include "game/screen/UIManagerMorvath.h"
#include "game/seats/PlayersManagerMorvath.h"
#include "game/stats/ThrownCardsHandler.h"
#include "game/touch/TouchHandlerMorvath.h"
#include "player/currency/Currency.h"
#include "player/profile/UserDataManager.h"

namespace {

using Step = ResumePoint::Step;

UIManagerMorvath& Screen() { return UIManagerMorvath::GetInstance(); }
void Save() { SaveStateHandlerMorvath::GetInstance().SaveMorvathGame(); }

}  // namespace

GameState& CurrentGame() { return GameManagerMorvath::GetInstance().State(); }

void GameManagerMorvath::Start() {
  UtilityMorvath::ResumeTimeScale();
  // Having saved data and being able to load it are separate checks. Data that fails to load ends
  // in the else branch, which drops it and goes back to the main scene instead of dealing over it.
  if (!SaveStateHandlerMorvath::IfSaveDataExist()) return StartNewGame();
  if (const auto point = SaveStateHandlerMorvath::LoadSavedMorvathGame(_state)) {
    _round = Run(Resume(point->step));
  } else {
    Abandon();
    Screen().ShowTopPanel(false);
    PlayersManagerMorvath::GetInstance().SetActive(false);
    TavrinUtil::LoadMainScene(GameActionsEnum::none);
  }
}

void GameManagerMorvath::StartNewGame() {
  // Whatever chose it, the stake is one that a resume of this game takes.
  TavrinConstants::CoinsPerPoint = TavrinConstants::PayableStake(TavrinConstants::CoinsPerPoint);
  PlayersManagerMorvath::GetInstance().DrawBots();
  GameEntryController::GetInstance().Greet();
  _round = Run(DealAndPlay());
  // The exchange reads the old flag while setting it. A game started when the flag is already true
  // therefore skips both log lines.
  if (std::exchange(OngoingGame, true)) return;
  ReportsLog::AnalyticsLog("GAME_STARTED");
  ReportsLog::AnalyticsLog("GAME_STARTED", "entry_fee", TavrinConstants::CoinsPerPoint);
}

Sequence GameManagerMorvath::Resume(Step step) {
  Screen().ShowLoadingSavedGamePanel(true);
  // At nextRound the state still holds the round that was scored, and ProceedNewRound raises the
  // number only later. After round 2 the screen must already say 3.
  Screen().UpdateRound(_state.round + (step == Step::nextRound ? 1 : 0));
  PlayersManagerMorvath::GetInstance().ShowSeats();
  co_await Seconds(0.3);

  CardManagerMorvath::GetInstance().RestoreHand();
  TurnHandlerMorvath::GetInstance().RestoreTrick();
  // Raising the event again for each card lets the listeners rebuild their history, which is not
  // taken from the state directly. A round with the whole deck played and no trick on the table
  // needs no replay.
  if (!IsRoundPlayedOut()) {
    for (PlayingCard card : _state.played) ThrownCardsHandler::GetInstance().OnCardThrown.Raise(card);
  }
  ReportsLog::AnalyticsLog("SAVED_GAME_LOADED");
  co_await Seconds(1);

  Screen().ShowLoadingSavedGamePanel(false);
  co_await PlayFrom(step);
}

Sequence GameManagerMorvath::DealAndPlay() {
  Screen().UpdateRound(_state.round);
  co_await CardManagerMorvath::GetInstance().SpreadCard();
  Save();
  co_await PlayFrom(FindRedealReason(_state.Human().hand) ? Step::redeal : Step::bid);
}

// A new deal replaces the sequence that runs this.
Sequence GameManagerMorvath::PlayFrom(Step step) {
  auto& turns = TurnHandlerMorvath::GetInstance();
  switch (step) {
    case Step::redeal:
      // The call to value() needs a hand that still has a reason for a re-deal, so the redeal step
      // must only be chosen for such a hand, as DealAndPlay does.
      co_await Screen().ShowRedistribution(FindRedealReason(_state.Human().hand).value());
      co_return ReDistribute();
    // The cases fall through on purpose: entering at bid runs the bids, tricks and round end,
    // while entering at play skips the bids but still reaches the round end.
    case Step::bid: co_await turns.TakeBids(); [[fallthrough]];
    case Step::play:
      OnPlayingTricks.Raise(true);
      co_await turns.PlayTricks();
      [[fallthrough]];
    case Step::endRound: co_await RoundHasFinished(); break;
    case Step::nextRound: ProceedNewRound(); break;
  }
}

Sequence GameManagerMorvath::RoundHasFinished() {
  _morvathRoundFinish = true;
  PlayersManagerMorvath::GetInstance().ClearTurn();
  auto* ads = AdsController::GetInstance();
  // Asked for at the end of the last round but one, which leaves the final round for loading.
  if (ads && _state.round == kRoundCount - 1) ads->LoadInterstitialAdsIfNotLoaded();
  co_await RealSeconds(1);

  OnPlayingTricks.Raise(false);
  auto& board = MorvathHandValueCalculator::GetInstance();
  board.CloseHandViewPanel();
  // This win leaves before CalculateScore, so the round gets no scores from here and
  // IsNextRoundDue stays false. The _wonByEightBid flag is what makes IsHaatFinished true in that
  // case.
  if (IsEightBidWin(_state.Human().bid, _state.Human().tricks)) {
    _wonByEightBid = true;
    co_return Screen().Show8HandWinPanel();
  }
  board.CalculateScore();
  // IsComplete counts score entries, so it can be asked only after CalculateScore.
  if (_state.IsComplete()) {
    SaveStateHandlerMorvath::ClearSavedData();
    ReportsLog::AnalyticsLog("GAME_COMPLETED");
  } else {
    Save();
    ReportsLog::AnalyticsLog(fmt::format("ROUND_STARTED{}", _state.round));
  }
}

void GameManagerMorvath::ReDistribute() {
  if (_abandoned) return;
  Prefs::SetInt(kFirstThrowKey, 1);
  CardManagerMorvath::GetInstance().ForgetFirstGameDecks();
  _round = Run(DealAndPlay());
  Save();  // The player may just have spent a re-deal on these cards.
}

bool GameManagerMorvath::IsNextRoundDue() const {
  // A round is scored when there are four scores for each round so far. In round 2 with 8 scores
  // the next is due; once the number becomes 3, 8 no longer equals 12, and a repeated tap deals
  // nothing.
  return _state.IsRoundScored() && !_state.IsComplete() && !_abandoned;
}

void GameManagerMorvath::StartNewRound() {
  if (!IsNextRoundDue()) return;
  MorvathHandValueCalculator::GetInstance().CloseHandViewPanel();
  auto* ads = AdsController::GetInstance();
  if (!ads || !ads->IsRecBannerAdLoaded()) return ProceedNewRound();
  Screen().ShowRecBannerPanel([this] { ProceedNewRound(); });
  ads->ShowRecBannerAd(GameBannerAdPosition::Middlecenter);
}

void GameManagerMorvath::ProceedNewRound() {
  // Checked again because the banner panel may call back long after StartNewRound made its own
  // check, and the game may have been abandoned or moved on by then.
  if (!IsNextRoundDue()) return;
  _morvathRoundFinish = false;
  ++_state.round;
  ThrownCardsHandler::GetInstance().OnHistoryReset.Raise();
  Screen().ShowTopPanel(true);
  _round = Run(DealAndPlay());
}

void GameManagerMorvath::Abandon() {
  _abandoned = true;
  _round.Stop();
  // Saving is held before the data is cleared, so that a save asked for later does not bring the
  // abandoned game back.
  SaveStateHandlerMorvath::GetInstance().HoldSaving();
  SaveStateHandlerMorvath::ClearSavedData();
}

void GameManagerMorvath::Forfeit() {
  ThrownCardsHandler::GetInstance().OnHistoryViewUsed.Raise();
  if (TavrinConstants::CoinsPerPoint <= 0) return;
  Currency::DecreaseCurrency(ECurrency::coin, TavrinConstants::CoinsPerPoint);
  UserDataManager::IncrementGameLost();
}
