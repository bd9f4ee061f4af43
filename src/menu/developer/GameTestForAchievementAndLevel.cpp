/*
 * Polls the keyboard on every update and turns key presses into changes of statistics and
 * currencies. Statistics pass through AchievementDataHandler, whose instance must exist by then,
 * and currencies go straight to Currency.
 */
#include "menu/developer/GameTestForAchievementAndLevel.h"

#include "core/scenes/TavrinUtil.h"
#include "engine/input/Input.h"
#include "player/achievements/AchievementDataHandler.h"
#include "player/currency/Currency.h"
#include "player/profile/Profile.h"

namespace {

void Increase(EPlayerStats stat, int value) {
  AchievementDataHandler::GetInstance()->IncreaseStatsValue(stat, value);
}

}  // namespace

void GameTestForAchievementAndLevel::Update() {
  if (Input::WasKeyPressed("X")) Increase(EPlayerStats::xp, 1000);
  // W counts here as well as below, so that a won game is also a started one: one P and two W give
  // three started and two won.
  if (Input::WasKeyPressed("P") || Input::WasKeyPressed("W")) Increase(EPlayerStats::games_started, 1);
  if (Input::WasKeyPressed("W")) Increase(EPlayerStats::games_won, 1);
  if (Input::WasKeyPressed("Right")) Currency::IncreaseCurrency(ECurrency::coin, 1000);
  if (Input::WasKeyPressed("Left")) Currency::DecreaseCurrency(ECurrency::coin, 1000);
  if (Input::WasKeyPressed("Up")) Currency::IncreaseCurrency(ECurrency::gem, 1);
  if (Input::WasKeyPressed("Down")) Currency::DecreaseCurrency(ECurrency::gem, 1);
}

void GameTestForAchievementAndLevel::ExitGame() { TavrinUtil::LoadMainScene(GameActionsEnum::none); }

void GameTestForAchievementAndLevel::IncreaseCoinsWin(int amount) {
  // The profile statistic and the achievements' coin count are raised separately, so both calls
  // are needed to keep them in step.
  Profile::IncreasePlayerStats(EPlayerStats::coins_won, amount);
  AchievementDataHandler::GetInstance()->IncrementCoinValue(amount);
}
