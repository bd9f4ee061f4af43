/*
 * Decides when the rating prompt is due and handles the answer. The check compares the wins, the
 * win count stored at the last prompt and its date with the configured steps and gap. Both buttons
 * and a dismissal end in CloseRatePanel, which stores the count and date that the next check
 * reads. The schedule thus outlasts a run through Prefs, while the limit of one prompt per run is
 * a static flag.
 */
#include "menu/rate/RateGameScript.h"

#include "core/Settings.h"
#include "core/bridges/RatePromptRule.h"
#include "core/format/DateAndTimeHelper.h"
#include "core/log/ReportsLog.h"
#include "core/remote/RemoteConfigHelper.h"
#include "core/util/Saturating.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "player/profile/Profile.h"
#include "ui/dialogue/Links.h"

using namespace std::chrono;

namespace {

// A date far in the past, so a player without an earlier prompt passes the test for the gap in
// days.
constexpr int kNeverShown = 2000'01'01;

int GamesWon() { return Profile::GetPlayerTotalStats(EPlayerStats::games_won); }

// The highest step that the wins have reached. The last step repeats.
std::optional<int> ThresholdFor(int wins, std::vector<int> steps) {
  if (steps.empty()) steps = {2};
  if (wins < steps.front()) return std::nullopt;
  int reached = steps.front();
  for (const int step : steps)
    if (step <= wins) reached = std::max(reached, step);
  // A step of zero or less must not reach the division below.
  if (reached <= 0 || reached != steps.back()) return reached;
  // Beyond the last step the threshold moves on in multiples of it, one win late: with a last step
  // of 10, 20 wins still give 10 and 21 wins give 20.
  return std::max(reached, (wins - 1) / reached * reached);
}

}  // namespace

RateGameScript::RateGameScript(const View& view) : _view(view) {
  Listen(view.BtnRate->OnClick, &RateGameScript::RateGame);
  Listen(view.BtnNotNow->OnClick, &RateGameScript::RateLater);
  Listen(view.panel->OnDismissed, &RateGameScript::RateLater);
}

int RateGameScript::LastWinCountOnRatePanelShow() { return Prefs::GetInt(KeyLastWinCountOnRateShow); }
int RateGameScript::RatePanelDisplayedCount() { return Prefs::GetInt(KeyRatePanelDisplayed); }

LocalTime RateGameScript::LastRatePanelDisplayed() {
  return DateAndTimeHelper::FromDateNumber(Prefs::GetInt(KeyRatePanelDisplayedDate, kNeverShown));
}

bool RateGameScript::CanShowRatePanel() {
  if (OnceRatedInThisSession || !Device::IsOnline()) return false;
  const auto threshold = ThresholdFor(GamesWon(), RatePromptRule::RateFrequencyList);
  // Only whole days count, so 47 hours are 1 day.
  const auto gap = duration_cast<days>(Clock::LocalNow() - LastRatePanelDisplayed());
  // After a prompt closed at 12 wins, a threshold of 10 stays quiet and one of 20 passes.
  return threshold && LastWinCountOnRatePanelShow() < *threshold &&
         gap.count() >= RatePromptRule::DaysBeforeDisplayingRatePanel;
}

void RateGameScript::Show() {
  // Without remote texts the ones that the panel was built with stay.
  if (const auto& texts = RemoteConfigHelper::RatePanelDatas) {
    _view.TxtTitle->SetText(texts->title);
    _view.TxtMsg->SetText(texts->message);
    _view.TxtBtnRate->SetText(texts->rate_now_text);
    _view.TxtBtnNotNow->SetText(texts->rate_later_text);
  }
  SetActive(true);
  Prefs::SetInt(KeyRatePanelDisplayed, Saturating::Add(RatePanelDisplayedCount(), 1));
  // Set by showing the prompt, whatever the answer will be.
  OnceRatedInThisSession = true;
  ReportsLog::AnalyticsLog("RATE_PANEL_SHOWN");
}

void RateGameScript::RateGame() {
  Prefs::SetInt(KeyOnceRated, 1);
  ReportsLog::AnalyticsLog("RATE_NOW_CHOSEN");
  OpenLink(Settings::Get().links.store);
  CloseRatePanel();
}

void RateGameScript::RateLater() {
  ReportsLog::AnalyticsLog("RATE_LATER_CHOSEN");
  CloseRatePanel();
}

void RateGameScript::CloseRatePanel() {
  _view.panel->ClosedWithButtonClick();
  OnClosed.Raise();
  Prefs::SetInt(KeyLastWinCountOnRateShow, GamesWon());
  Prefs::SetInt(KeyRatePanelDisplayedDate, DateAndTimeHelper::ToDateNumber(Clock::LocalNow()));
}
