/*
 * Celebrates one gained level for each activation of the node. Enabling it picks the level and
 * resets the widgets; the end of the opening animation then fills the XP bar, which gives way to
 * the reward icons and the buttons. Collecting records the level, hands the icons to the reward
 * collector and waits for the last flight, after which the node either starts over for the next
 * level or reports completion.
 */
#include "menu/levelup/LevelUpUIHandler.h"

#include "ads/AdsController.h"
#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "core/state/TavrinConstants.h"
#include "player/profile/Profile.h"
#include "player/rewards/IRewardCollector.h"
#include "player/rewards/RewardsDataHandler.h"
#include "ui/audio/MainAudioManager.h"

LevelUpUIHandler::LevelUpUIHandler(const View& view) : _view(view) {
  Listen(view.opening->OnAnimationEnded, [this] { RunWhileActive(FillXpSlider()); });
  Listen(view.BtnCollect->OnClick, &LevelUpUIHandler::CollectLevelUpRewards);
  Listen(view.BtnSkip->OnClick, &LevelUpUIHandler::SkipLevelUp);
}

void LevelUpUIHandler::LevelUp() {
  _level = std::clamp(TavrinConstants::LastLevel(), 1, LevelStats::kMaxLevel);
  ReportsLog::AnalyticsLog("LEVEL_UP", "FROM_LVL", _level);
  // Required XP is treated as a running total, so the XP of one level is the difference between
  // two totals. Level 1 has no total below it and starts from 0.
  const int start = _level < 2 ? 0 : LevelStats::GetRequiredXpForLevel(_level - 1);
  InitializeLevelUpScreen(LevelStats::GetRequiredXpForLevel(_level) - start);
}

void LevelUpUIHandler::InitializeLevelUpScreen(int xpOfTheLevel) {
  if (auto* audio = MainAudioManager::GetInstance()) audio->PlaySound(SoundToPlayEnum::LevelUp);
  PrintLog::Log("Level up is called to ui");
  _view.lastLevelText->SetText(std::to_string(_level));
  _view.newLevelText->SetText(std::to_string(_level + 1));
  // FillXpSlider leaves this label enlarged to 1.75, so a following level has to stop that tween
  // and go back to normal size.
  _view.newLevelText->GetNode().KillTweens();
  _view.newLevelText->GetNode().SetScale(1);
  _view.XPSlider->SetFill(0);
  _view.XPPointsText->SetText(fmt::format("+{}", xpOfTheLevel));
  _view.ItemsToHideOnSliderUpdated->SetActive(true);
  _view.BtnCollect->SetActive(false);
  _view.BtnSkip->SetActive(false);
}

Sequence LevelUpUIHandler::FillXpSlider() {
  co_await Tween(_view.XPSlider).FillTo(1, 1);
  _view.ItemsToHideOnSliderUpdated->SetActive(false);
  // This is not awaited, so the rewards come up while the number is still growing.
  Tween(_view.newLevelText).ScaleTo(1.75f, 0.5f).With(Ease::OutBack);
  ShowRewards();
}

void LevelUpUIHandler::ShowRewards() {
  const auto [coins, gems] =
      RewardsDataHandler::GetInstance()->GetRewardsData().GetLevelUpRewardsForLevel(_level);
  for (const LevelUpReward reward : {LevelUpReward{ECurrency::coin, coins}, {ECurrency::gem, gems}}) {
    // A reward of zero gets no icon, so the pool may stay empty; CollectLevelUpRewards then
    // finishes at once.
    if (reward.value <= 0) continue;
    _rewardIconPool.emplace_back(BuildRewardIcon(*_view.rewardIconLayoutGroup))->SetValues(reward, 10'000);
  }
  _view.BtnCollect->SetActive(true);
  const auto* ads = AdsController::GetInstance();
  _view.BtnSkip->SetActive(ads && ads->IsTestMode);
}

void LevelUpUIHandler::ShowAllRewards() {
  for (auto icon : _rewardIconPool) {
    icon->Show(0.5f);
    icon->ScaleUp(1, 0.5f);
  }
}

void LevelUpUIHandler::HideAllRewards() {
  for (auto icon : _rewardIconPool) icon->Hide(0);
}

void LevelUpUIHandler::CollectLevelUpRewards() {
  auto* collector = IRewardCollector::Find();
  if (!collector) return;
  _view.BtnCollect->SetActive(false);
  _view.BtnSkip->SetActive(false);
  TavrinConstants::SetLastLevel(_level + 1);
  TavrinConstants::SetLastXp(LevelStats::GetRequiredXpForLevel(_level));
  TavrinConstants::SetLevelUpRewardsCompensated(true);

  const auto icons = std::exchange(_rewardIconPool, {});
  // The count is set before the first flight is started, because each landing takes one off and
  // the last one calls Finish.
  _fliesUnderWay = icons.size();
  if (icons.empty()) return Finish();
  const auto landed = WhileAlive([this] {
    if (--_fliesUnderWay == 0) Finish();
  });
  for (auto icon = icons.rbegin(); icon != icons.rend(); ++icon) {
    const auto [currency, value] = (*icon)->Reward();
    collector->CollectCurrency(value, currency, {.startingPoint = (*icon)->GetNode(), .onComplete = landed});
    (*icon)->GetNode().Destroy();
  }
}

void LevelUpUIHandler::SkipLevelUp() {
  TavrinConstants::SetLastLevel(Profile::GetPlayerLevel());
  CollectLevelUpRewards();
  OnCompleted.Raise();
}

void LevelUpUIHandler::Finish() {
  // Switching the node off and on runs OnEnable again. With LastLevel at 3 and the player at level
  // 5, collecting stores 4 and restarts, then stores 5 and raises OnCompleted.
  SetActive(false);
  TavrinConstants::LastLevel() < Profile::GetPlayerLevel() ? SetActive(true) : OnCompleted.Raise();
}
