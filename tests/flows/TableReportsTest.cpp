/*
 * Follows what the table reports to analytics during one visit: resume, ads, a new game, a redeal
 * and the exit. Two subscriptions write into one list, so plain names and events with a value keep
 * their common order. After each stage `ExpectReports` compares the list and empties it for the
 * next.
 */
#include "core/log/ReportsLog.h"
#include "support/app/AppTest.h"
#include "support/app/TableTest.h"

namespace {

class TableReportsTest : public TableTest<AppTest> {
 protected:
  // In this order among whatever else was reported since the last call.
  void ExpectReports(const std::vector<std::string>& expected) {
    // Names not expected are dropped, but a repeat of an expected one stays and fails the
    // comparison. The exchange below clears the list even then, so one failure does not spill into
    // the next stage.
    std::erase_if(_reports, [&](const std::string& name) {
      return !std::count(expected.begin(), expected.end(), name);
    });
    EXPECT_EQ(std::exchange(_reports, {}), expected);
  }
  void WatchTheAd() {
    WaitForText("Reward earned");
    Tap("CloseButton");
    Wait(1);
  }

 private:
  // Declared before the subscriptions that append to it, so that it is destroyed after them.
  std::vector<std::string> _reports;
  Subscription _named =
      ReportsLog::OnAnalyticsLog.Subscribe([this](const std::string& name) { _reports.push_back(name); });
  Subscription _valued = ReportsLog::OnAnalyticsEventWithValue.Subscribe(
      [this](const std::string& name, const std::string& parameter, const std::string& value) {
        _reports.push_back(name + ' ' + parameter + ' ' + value);
      });
};

TEST_F(TableReportsTest, FollowAVisitFromTheResumeToTheExit) {
  WithData([] {
    // With both counts at 0, unlocking the history and asking for a redeal each lead through an
    // ad.
    Prefs::SetInt("thrown_card_history_view_available_count", 0);
    Prefs::SetInt("key_redistribution_remain_count", 0);
  });
  Resume({.bids = {3, 1, 1, 1}, .cardsPlayed = 3});
  Tap("AdButtonToUnlockHistoryPanel");
  Tap("RewardVideoButton");
  WatchTheAd();
  ExpectReports({"SAVED_GAME_LOADED", "RWD_AD_ATMPT_FROM_CARD_HISTORY", "RWD_AD_VIEW_FROM_CARD_HISTORY"});

  TavrinConstants::GemsPerGame = 2;
  Tap("SettingsButton");
  Tap("NewGameButton");
  Tap("PositiveButton");
  WaitFor("BtnStartWithAd");
  Wait(5);
  Tap("BtnStartWithAd");
  WatchTheAd();
  ExpectReports({"NEW_GAME_STARTED", "GAME_STARTED", "game_started entry_fee 300",
                 "RWD_AD_ATMPT_FROM_GAME_ENTRY", "AD_REWARD_GAME_START"});

  Tap("RedistributionButton");
  WatchTheAd();
  Back();
  Tap("ExitConfirmButton");
  ExpectReports({"RWD_AD_ATMPT_FROM_REDISTRIBUTE", "RWD_AD_VIEW_FROM_REDISTRIBUTE", "GAME_DISCARDED"});
}

}  // namespace
