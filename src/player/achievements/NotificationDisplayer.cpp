/*
 * Queues messages and plays them through a single toast panel, one at a time. Both enqueue methods
 * shorten the text, append it and start the ShowMyNotifications sequence unless it is already
 * running. The sequence then drains the queue and ends.
 */
#include "player/achievements/NotificationDisplayer.h"

#include "core/format/Text.h"
#include "player/achievements/AchievementDataHandler.h"
#include "ui/audio/MainAudioManager.h"

namespace {

constexpr int kMaxLength = 33;
constexpr float kSecondsPerToast = 2.25f;

}  // namespace

NotificationDisplayer::NotificationDisplayer(Template notificationPanelPrefab)
    : _notificationPanelPrefab(notificationPanelPrefab) {
  if (auto* handler = AchievementDataHandler::GetInstance())
    Listen(handler->OnAchievementEnqueued, &NotificationDisplayer::EnqueueMyNotifications);
}

void NotificationDisplayer::EnqueueMyNotifications(const std::string& notificationMsg, bool achievement,
                                                   int coinValue, int xpValue) {
  _mNotificationList.push_back({.NotificationTxt = FitText(notificationMsg, kMaxLength),
                                .CoinValue = coinValue,
                                .XpValue = xpValue,
                                .IsAchievement = achievement});
  // While the last toast is on screen the queue is empty but the sequence still runs, so a message
  // added then waits its turn.
  if (!_showing.IsRunning()) _showing = Run(ShowMyNotifications());
}

void NotificationDisplayer::EnqueueLine(const std::string& line, Sprite badge) {
  _mNotificationList.push_back({.NotificationTxt = FitText(line, kMaxLength), .badge = std::move(badge)});
  if (!_showing.IsRunning()) _showing = Run(ShowMyNotifications());
}

std::string NotificationDisplayer::FitText(std::string_view inputString, int length) {
  // With length 33, a text of 40 plain letters becomes its first 33 and " ...", 37 in all; one of
  // exactly 33 is kept as it is.
  const std::string kept(Text::Left(inputString, length));
  return kept == inputString ? kept : kept + " ...";
}

Sequence NotificationDisplayer::ShowMyNotifications() {
  if (!_achNotificationComp) _achNotificationComp = _notificationPanelPrefab(GetNode());
  while (!_mNotificationList.empty()) {
    const MyNotification& next = _mNotificationList.front();
    _achNotificationComp->SetAchievementValues(next.CoinValue, next.XpValue, next.GemValue);
    _achNotificationComp->Show(next.NotificationTxt, next.IsAchievement, next.badge);
    if (auto* audio = MainAudioManager::GetInstance()) audio->PlayNotificationSound();
    // The name next refers to the front element, so that is dropped only after its last use, and
    // before the wait, during which the deque can grow.
    _mNotificationList.pop_front();
    co_await RealSeconds(kSecondsPerToast);
  }
}
