/*
 * Simulates an ad network with one slot per format and a list of timed actions that Advance runs
 * when due. Load leads to FinishLoad and Show to Display, Play counts the time of full-screen ads,
 * and Report sends each outcome to the format's listener. Reports and callbacks all wait in that
 * list, so callers are never re-entered. The waiting actions hold `this`, so the object must not
 * be copied or moved while there are any.
 */
#include "platform/ads/AdMediation.h"

#include <algorithm>
#include <utility>

#include "platform/Device.h"
#include "platform/Prefs.h"

namespace {

constexpr float kStartSeconds = 0.1f;
constexpr int kCampaignCycle = 840;  // Divisible by any number of campaigns up to eight.
constexpr const char* kConsentKey = "house_ads_consent";
constexpr const char* kCampaignKey = "house_ads_next_campaign";

}  // namespace

const char* NameOf(AdFormat format) {
  // In the order of AdFormat, whose value is the index.
  constexpr std::array kNames{"INTER", "REWARDED", "APPOPEN", "BANNER", "MREC"};
  return kNames[static_cast<int>(format)];
}

void AdMediation::Start(Config config, std::function<void()> onStarted) {
  _config = std::move(config);
  // Needs _config in place, as HasConsent reads the age restriction from it.
  if (HasConsent()) _campaign = std::clamp(Prefs::GetInt(kCampaignKey), 0, kCampaignCycle - 1);
  After(kStartSeconds, [this, onStarted = std::move(onStarted)] {
    _started = true;
    onStarted();
  });
}

void AdMediation::Advance(float realSeconds) {
  // Ads play before the timers run, so one that is displayed later in this call gets no time until
  // the next.
  for (const auto format : kAdFormats)
    if (IsFullScreen(format) && IsShowing(format)) Play(format, realSeconds);

  for (auto& pending : _pending) pending.seconds -= realSeconds;
  // One at a time, since an action may add more.
  for (;;) {
    // Takes the first due in the order of adding, not the longest overdue. An action added with no
    // delay is due at once and still runs in this call.
    const auto due = std::ranges::find_if(_pending, [](const Pending& p) { return p.seconds <= 0; });
    if (due == _pending.end()) return;
    // Moved out and erased before it runs, since an action that adds another may move the whole
    // list in memory.
    const auto action = std::move(due->action);
    _pending.erase(due);
    action();
  }
}

void AdMediation::Subscribe(AdFormat format, std::function<void(const AdReport&)> listener) {
  SlotOf(format).listener = std::move(listener);
}

void AdMediation::ShowDebugger() {
  if (_presenter) _presenter->PresentDebugger();
}

void AdMediation::Load(AdFormat format, std::string unitId) {
  auto& slot = SlotOf(format);
  if (slot.loading) return;
  slot.unitId = std::move(unitId);
  slot.loading = true;
  ++slot.script.requests;
  After(slot.script.loadSeconds, [this, format] { FinishLoad(format); });
}

void AdMediation::FinishLoad(AdFormat format) {
  auto& slot = SlotOf(format);
  // Destroy clears `loading`, and the timer it leaves behind then ends here without a report,
  // unless another Load came between.
  if (!std::exchange(slot.loading, false)) return;
  // Checked when the load ends, not when it was asked for: by default a Load right after Start
  // ends at 0.2 seconds, when the start at 0.1 is done.
  if (!_started) return Report(format, AdReport::LoadFailed, "Not started");
  if (!Device::IsOnline()) return Report(format, AdReport::LoadFailed, "No network");
  if (!slot.script.fills) return Report(format, AdReport::LoadFailed, "No fill");
  slot.ready = true;
  Report(format, AdReport::Loaded);
}

bool AdMediation::IsShowingFullScreen() const {
  return std::ranges::any_of(kAdFormats, [this](AdFormat f) { return IsFullScreen(f) && IsShowing(f); });
}

void AdMediation::Show(AdFormat format, AdPosition position) {
  auto& slot = SlotOf(format);
  if (!IsFullScreen(format)) {
    if (slot.ready && _presenter) Display(format, position);
    return;
  }
  // Used up here, even if the display then fails.
  if (!std::exchange(slot.ready, false)) return Report(format, AdReport::DisplayFailed, "Not ready");
  // The conditions are checked after the delay, as another full-screen ad may have opened
  // meanwhile.
  After(slot.script.displaySeconds, [this, format, position] {
    if (!_presenter || !SlotOf(format).script.displays || IsShowingFullScreen())
      return Report(format, AdReport::DisplayFailed, "Cannot display");
    Display(format, position);
  });
}

void AdMediation::Display(AdFormat format, AdPosition position) {
  auto& slot = SlotOf(format);
  slot.showing = true;
  // Also starts the wait for the reward afresh.
  slot.shownSeconds = 0;
  _presenter->Present(format, NextCampaign(), position);
  Report(format, AdReport::Displayed);
  Report(format, AdReport::RevenuePaid);
}

void AdMediation::Play(AdFormat format, float seconds) {
  auto& slot = SlotOf(format);
  // Read before the time is added, so the reward is reported just once, in the step that crosses
  // five seconds: 4.9 plus 0.2, for example. From a rewardDelay of 0 up, Hide reports it instead.
  const bool unearned = format == AdFormat::Rewarded && SecondsUntilReward() > 0;
  slot.shownSeconds += seconds;
  if (unearned && SecondsUntilReward() == 0 && slot.script.rewardDelay < 0)
    Report(format, AdReport::RewardReceived);
  if (slot.script.closesAfter >= 0 && slot.shownSeconds >= slot.script.closesAfter) Hide(format);
}

void AdMediation::Hide(AdFormat format) {
  auto& slot = SlotOf(format);
  if (!std::exchange(slot.showing, false)) return;
  if (_presenter) _presenter->Remove(format);
  Report(format, AdReport::Hidden);
  // The shown time outlasts the close, until the next Display, so it still tells whether the
  // reward was earned.
  if (format == AdFormat::Rewarded && SecondsUntilReward() == 0 && slot.script.rewardDelay >= 0)
    Report(format, AdReport::RewardReceived, {}, slot.script.rewardDelay);
}

void AdMediation::Destroy(AdFormat format) {
  Hide(format);
  SlotOf(format).ready = SlotOf(format).loading = false;
}

float AdMediation::SecondsUntilReward() const {
  return std::max(0.f, kRewardedSeconds - SlotOf(AdFormat::Rewarded).shownSeconds);
}

void AdMediation::Click(AdFormat format) { Report(format, AdReport::Clicked); }

void AdMediation::ShowConsentFlow(std::function<void(const std::string&)> onDone) {
  // Also refused while an earlier form waits for its answer, whose callback would otherwise be
  // lost.
  if (!_started || !_presenter || !Device::IsOnline() || _onConsentDone)
    return After(0, [onDone = std::move(onDone)] { onDone("The consent form is not available"); });
  _onConsentDone = std::move(onDone);
  _presenter->PresentConsentForm();
}

bool AdMediation::HasConsent() const { return !_config.ageRestricted && Prefs::GetInt(kConsentKey) == 1; }

void AdMediation::AnswerConsent(bool given) {
  Prefs::SetInt(kConsentKey, given);
  if (!given) Prefs::DeleteKey(kCampaignKey);
  if (auto onDone = std::exchange(_onConsentDone, {})) After(0, [onDone] { onDone({}); });
}

// What the player has seen is remembered between runs only with consent.
int AdMediation::NextCampaign() {
  // Remainders by up to eight campaigns run on evenly across the wrap: 839 % 8 is 7, and the next
  // number is 0.
  const int campaign = std::exchange(_campaign, (_campaign + 1) % kCampaignCycle);
  if (HasConsent()) Prefs::SetInt(kCampaignKey, _campaign);
  return campaign;
}

void AdMediation::After(float seconds, std::function<void()> action) {
  _pending.push_back({seconds, std::move(action)});
}

void AdMediation::Report(AdFormat format, AdReport::Kind kind, std::string error, float delay) {
  // The unit id is fixed now, but the listener is looked up on delivery, so a later Subscribe
  // still gets this report.
  const AdReport report{kind, {format, SlotOf(format).unitId, "House"}, std::move(error)};
  After(delay, [this, report] {
    if (const auto& listener = SlotOf(report.ad.format).listener) listener(report);
  });
}
