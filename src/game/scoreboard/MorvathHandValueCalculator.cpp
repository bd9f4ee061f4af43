/*
 * Runs the score board in two modes. At a round's end CalculateScore appends and settles the
 * scores and shows the message over the table, and the end of that message starts the reveal on
 * the sheet. During play OpenHandViewPanel shows the filled sheet at once and stops game time.
 * Closing restores the speed and the top panel, and ResumePlay lets the game go on half a second
 * later.
 */
#include "game/scoreboard/MorvathHandValueCalculator.h"

#include "core/state/TavrinConstants.h"
#include "game/conductor/GameManagerMorvath.h"
#include "game/rules/Payout.h"
#include "game/scene/GameSpeed.h"
#include "game/scoreboard/RoundCompleteController.h"
#include "game/scoreboard/ScoreSheet.h"
#include "game/scoreboard/Settlement.h"
#include "game/screen/UIManagerMorvath.h"
#include "game/settings/SettingsMorvath.h"
#include "game/win/WinAnimationMainScript.h"
#include "ui/audio/MainAudioManager.h"
#include "ui/panels/ScenePanelsManager.h"

namespace {

void CelebrateIfWon(const GameState& game) {
  const PerSeat<Score> totals = Totals(game.scores);
  if (!game.IsComplete() || Ranks(totals)[kHumanSeat] != 1) return;
  auto& win = WinAnimationMainScript::GetInstance();
  win.ShowWinAnimation(true);
  win.ShowOnlyNewButton(false);
  win.SetCoinsWon(CoinChanges(totals, TavrinConstants::CoinsPerPoint)[kHumanSeat]);
  if (IsDoubleWin(totals[kHumanSeat])) win.SetWinMessage("Double wins !!!");
}

}  // namespace

MorvathHandValueCalculator::MorvathHandValueCalculator(View view) : _view(view) {
  const auto goHome = [] { UIManagerMorvath::GetInstance().ExitConfirmButtonPressed(); };
  Listen(view.home->OnClick, goHome);
  Listen(view.close->OnClick, goHome);  // It shows on the final board only, where the table is empty.
  Listen(view.resume->OnClick, &MorvathHandValueCalculator::CloseHandViewPanel);
  Listen(view.nextRound->OnClick, [] { GameManagerMorvath::GetInstance().StartNewRound(); });
  Listen(view.message->OnAnimationConplete, [this] { _scoreMove = Run(BeginScoreMove()); });
}

void MorvathHandValueCalculator::CalculateScore() {
  GameState& game = CurrentGame();
  // One score for each seat, in seat order: the sheet cuts this flat list into rounds of
  // kSeatCount entries. The append comes before SettleRound, which totals the list.
  for (const SeatState& seat : game.seats) game.scores.push_back(RoundScore(seat.bid, seat.tricks));
  SettleRound(game, TavrinConstants::CoinsPerPoint);

  Open(true);
  if (auto* audio = MainAudioManager::GetInstance()) audio->PlaySound(SoundToPlayEnum::RoundComplete);
  _view.message->SetActive(true);
  CelebrateIfWon(game);
}

void MorvathHandValueCalculator::OpenHandViewPanel() {
  if (IsOpen()) return;
  Open(false);
  _view.panel->SetActive(true);
  _view.sheet->DisplayScoreOnBoard();
  Time::SetScale(0);
}

void MorvathHandValueCalculator::Open(bool atRoundEnd) {
  PanelsHandlerEvent::OnForceCLoseAllPanels.Raise();
  // A resume still waiting from an earlier close would otherwise set IsPlayingGame back to true
  // under the open board.
  _resuming.Stop();
  GameManagerMorvath::GetInstance().IsPlayingGame = false;
  UIManagerMorvath::GetInstance().ShowTopPanel(false);

  const bool gameOver = atRoundEnd && CurrentGame().IsComplete();
  _view.resume->SetActive(!atRoundEnd);
  _view.nextRound->SetActive(false);
  _view.home->SetActive(gameOver);
  _view.close->SetActive(gameOver);

  // At a round's end the table stays bright, so that the scores can be seen leaving the seats.
  _view.overlay->KillTweens();
  _view.overlay->SetAlpha(0.1f).SetActive(true);
  // On real time, because OpenHandViewPanel sets the time scale to 0 right after this call.
  if (!atRoundEnd) Tween(_view.overlay).OnRealTime().FadeTo(1, 0.5f);
}

Sequence MorvathHandValueCalculator::BeginScoreMove() {
  _view.panel->SetActive(true);
  co_await _view.sheet->RevealLatestRound();
  // The button waits for the whole reveal, so the next round can't be started while scores are
  // still flying in.
  _view.nextRound->SetActive(!CurrentGame().IsComplete());
}

void MorvathHandValueCalculator::CloseHandViewPanel() {
  if (!IsOpen()) return;
  _scoreMove.Stop();
  _view.message->SetActive(false);
  _view.panel->SetActive(false);
  _view.overlay->SetActive(false);
  UIManagerMorvath::GetInstance().ShowTopPanel(true);
  // Here a missing preference gives speed 1, not the default game speed. Time has to run again
  // before ResumePlay starts, since its wait counts game seconds and would never end at scale 0.
  Time::SetScale(UtilityMorvath::StoredGameSpeed(1));
  _resuming = Run(ResumePlay());
}

void MorvathHandValueCalculator::CloseWinPanel() { WinAnimationMainScript::GetInstance().SetActive(false); }

Sequence MorvathHandValueCalculator::ResumePlay() {
  co_await Seconds(0.5);
  // A panel that has opened meanwhile gives the cards back when it closes.
  if (UIManagerMorvath::GetInstance().ExitPanelIsActive()) co_return;
  if (SettingsMorvath::GetInstance().SettingPanelISActive()) co_return;
  GameManagerMorvath::GetInstance().IsPlayingGame = true;
}
