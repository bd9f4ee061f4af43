/*
 * Lets buttons move the test date and shows that date, the last claim and the streak. The date
 * buttons only hand the new date to DailyRewards; the labels follow when OnDailyRewardAvailable is
 * raised, which ShowTestTexts listens to. It reads its values afresh, so it needs none of the
 * event's arguments.
 */
#include "menu/rewards/daily/TestDatePanel.h"

#include <fmt/core.h>

#include "core/storage/Json.h"
#include "menu/rewards/daily/DailyRewards.h"
#include "ui/theme/Kit.h"

TestDatePanel::TestDatePanel(View view) : _view(view) {
  Listen(DailyRewards::OnDailyRewardAvailable, &TestDatePanel::ShowTestTexts);
}

// The test set counts only in a run that has had no remote one.
void TestDatePanel::Awake() {
  DailyRewards::SetDailyRewardsWithStreak(
      Json::LoadAsset<DailyRewardsWithStreakRewards>("data/daily_rewards_test.json"));
  // Sets the stored date to itself: the calendar is evaluated and the events are raised even when
  // the set above was turned away.
  DailyRewards::SetTestCurrentDate(DailyRewards::GetTestDate(), false);
}

void TestDatePanel::IncreaseTestDate() {
  // The time of day stays: 3 March 10:15 becomes 4 March 10:15.
  DailyRewards::SetTestCurrentDate(DailyRewards::GetTestDate() + std::chrono::days(1), false);
}

void TestDatePanel::ResetToCurrentDate() { DailyRewards::SetTestCurrentDate(Clock::LocalNow(), true); }

void TestDatePanel::ShowTestTexts() {
  const auto text = [](LocalTime date) { return DateAndTimeHelper::ToFormat(date, "d MMM yyyy"); };
  const LocalTime claimDate = DailyRewards::GetClaimingDate();
  _view.CurrentTestDateText->SetText("Today: " + text(DailyRewards::GetTestDate()));
  _view.RewardClaimingDateText->SetText("Claim Day: " + (claimDate == kZeroDate ? "Today" : text(claimDate)));
  _view.ConsecutiveClaimStreak->SetText(fmt::format("Streak: {0}", DailyRewards::GetDailyRewardStreak()));
}

void BuildTestDatePanel(Node& parent) {
  using Kit::Tone;
  // Sits on `parent` and not on the strip, or it would vanish with the strip that it has to bring
  // back.
  Button& open = Kit::IconButton(
      parent.Add("OpenTestDatePanelButton", {56, 48}, {60, 60}).SetAnchor(Anchor::BottomLeft), "icons/clock");
  Node& strip = parent.Add("TestDatePanel", {0, 48}, {1004, 72}).SetAnchor(Anchor::Bottom);
  strip.Attach<Box>(BoxStyle{Theme::kPanelFill, 22, Theme::kHairline, 1.5f});

  // `x` is the centre. The first text spans -485 to -275 and the second -265 to -15, so a wider
  // one needs the others moved.
  const auto text = [&](std::string name, float x, float width) -> Label& {
    return strip.Add(std::move(name), {x, 0}, {width, 40}).Attach<Label>("", Theme::Sized(Theme::kText, 21));
  };
  auto& panel = strip.Attach<TestDatePanel>(TestDatePanel::View{text("CurrentTestDateText", -380, 210),
                                                                text("RewardClaimingDateText", -140, 250),
                                                                text("ConsecutiveClaimStreak", 60, 120)});
  Button& next =
      Kit::TextButton(strip.Add("IncreaseTestDateButton", {210, 0}, {136, 52}), "+1 day", Tone::Green);
  Button& reset =
      Kit::TextButton(strip.Add("ResetToCurrentDateButton", {352, 0}, {124, 52}), "Reset", Tone::Blue);
  Button& close = Kit::IconButton(strip.Add("CloseTestDatePanelButton", {460, 0}, {52, 52}), "icons/close");
  panel.Listen(next.OnClick, &TestDatePanel::IncreaseTestDate);
  panel.Listen(reset.OnClick, &TestDatePanel::ResetToCurrentDate);
  // The capture refers to the node and not to a local, so it holds after this function returns,
  // for as long as the node exists.
  panel.Listen(close.OnClick, [&strip] { strip.SetActive(false); });
  panel.Listen(open.OnClick, [&strip] { strip.SetActive(true); });
}
