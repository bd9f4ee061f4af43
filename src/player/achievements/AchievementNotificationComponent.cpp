/*
 * Fills a toast and plays it once. The reward amounts must be set or switched off before Show,
 * which reads whether they are visible to choose the layout. Show then places the toast out of
 * sight, moves it in and hides it at the end.
 */
#include "player/achievements/AchievementNotificationComponent.h"

#include "core/format/NumberFormatter.h"

void AchievementNotificationComponent::SetAchievementValues(int coinValue, int xpValue, int gemValue) {
  const auto format = [](int value) { return NumberFormatter::FormatNumberToMillion(value, 999); };
  _view.PanelRewardValues->SetActive(coinValue != 0 || xpValue > 0 || gemValue > 0);
  _view.amounts.coin->Set(coinValue != 0, format(coinValue));
  _view.amounts.xp->Set(xpValue > 0, format(xpValue));
  _view.amounts.gem->Set(gemValue > 0, format(gemValue));
}

void AchievementNotificationComponent::Show(const std::string& text, bool isAchievement,
                                            const Sprite& badge) {
  const bool hasAmounts = _view.PanelRewardValues->IsActiveSelf();
  _view.caption->SetActive(isAchievement && !hasAmounts);
  _view.picture->SetSprite(!badge.empty() ? badge : isAchievement ? "🏆" : "🃏");
  _view.NotificationTxt->SetText(text);
  Node& line = _view.NotificationTxt->GetNode();
  line.SetPosition({line.Position().x, isAchievement || hasAmounts ? 16.f : 0.f});

  // The resting place mirrored at the top edge. With a home y of -54 it is 54 above the edge, so a
  // toast 88 high ends 10 above the screen.
  const Vec2 away{_home.x, -_home.y};
  GetNode().SetPosition(away).SetActive(true);
  _animation = Tween()
                   .OnRealTime()
                   .MoveTo(_home, 0.3f)
                   .With(Ease::OutBack)
                   .Delay(1.7f)
                   .MoveTo(away, 0.2f)
                   .With(Ease::InQuad)
                   .OnComplete([this] { SetActive(false); });
}
