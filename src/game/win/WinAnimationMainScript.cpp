/*
 * Shows or hides the win overlay, setting time to normal speed either way and dimming the music
 * only when showing; the coin pill appears only for a positive amount.
 */
#include "game/win/WinAnimationMainScript.h"

#include "engine/time/Time.h"
#include "game/scoreboard/SeatHeading.h"
#include "ui/audio/MainAudioManager.h"

WinAnimationMainScript::WinAnimationMainScript(View view) : _view(view) {
  Listen(view.result->OnClick, [this] { ShowWinAnimation(false); });
}

void WinAnimationMainScript::ShowWinAnimation(bool show) {
  Time::SetScale(1);
  SetActive(show);
  if (auto* audio = MainAudioManager::GetInstance(); audio && show) audio->DimMusic();
}

void WinAnimationMainScript::SetCoinsWon(int coins) {
  _view.coinsPill->SetActive(coins > 0);
  ShowCoinChange(*_view.coins, coins, true);
}
