/*
 * Shows one achievement in a row and carries out its claim. UpdateAchievementDetails binds a
 * record and fills the labels, rewards, buttons and bar from it, and a click on Claim later acts
 * on that same record. After a successful claim, ClaimSuccess hands the usable rewards to
 * CollectCurrency or CollectXp. Those two pass the amount to the reward collector if there is one,
 * and otherwise credit the player directly.
 */
#include "player/achievements/AchievementDetailsItem.h"

#include <algorithm>

#include "core/log/PrintLog.h"
#include "player/achievements/AchievementDataHandler.h"
#include "player/achievements/AchievementPanelComponents.h"
#include "player/achievements/AchievementViews.h"
#include "player/achievements/Achievements.h"
#include "player/currency/Currency.h"
#include "player/profile/Profile.h"
#include "player/rewards/IRewardCollector.h"

namespace {

// By its name or its number.
std::optional<ECurrency> ParseCurrency(const std::string& text) {
  for (const ECurrency currency : {ECurrency::coin, ECurrency::gem, ECurrency::none})
    if (text == ToString(currency) || text == std::to_string(static_cast<int>(currency))) return currency;
  return std::nullopt;
}

// Takes the first reward whose itemIdentifier is the name. A missing entry counts as 0, and an
// amount of 0 or less hides the view, so a reused row drops the rewards of its previous record.
void ShowReward(RewardAmount& view, const std::vector<RewardData>& rewards, std::string_view name) {
  const auto reward = std::ranges::find(rewards, name, &RewardData::itemIdentifier);
  const int amount = reward == rewards.end() ? 0 : reward->amount;
  view.Set(amount > 0, std::to_string(amount));
}

}  // namespace

AchievementDetailsItem::AchievementDetailsItem(const View& view) : _view(view) {
  Listen(view.BtnClaim->OnClick, &AchievementDetailsItem::ClaimAchievement);
  Listen(view.BtnGo->OnClick, &AchievementDetailsItem::BtnGoClicked);
}

void AchievementDetailsItem::UpdateAchievementDetails(AchievementRef data) {
  // Comes first, because the lines below read the record through AchData.
  AchData = std::move(data);
  _view.picture->SetSprite(PictureOf(*AchData));
  _view.heading->SetText(AchData->item.title);
  _view.TxtTitle->SetText(AchData->item.detail);
  ShowReward(*_view.amounts.coin, AchData->rewards, "coin");
  ShowReward(*_view.amounts.xp, AchData->rewards, "xp");
  ShowReward(*_view.amounts.gem, AchData->rewards, "gem");

  const int obtained = AchData->unlockCondition.valueObtained,
            target = AchData->unlockCondition.valueToUnlock;
  PrintLog::Log("obtained:{0}, target:{1}", obtained, target);
  PrintLog::Log("{0}, obtained: {1}/{2}", AchData->achievementName, obtained, target);
  // Judged by the counters, not by the record's locked flag: 10 of 10 is unlocked, 9 of 10 is not.
  SetUnlockState(obtained >= target, AchData->claimed);
  SetProgress(obtained, target);
}

// The three conditions exclude one another: Go while locked, Claim once unlocked, and the claimed
// mark after that.
void AchievementDetailsItem::SetUnlockState(bool isUnlocked, bool isClaimed) {
  _view.BgCompletedIndicator->SetActive(isUnlocked);
  _view.BtnClaim->SetActive(isUnlocked && !isClaimed);
  _view.TxtClaimed->SetActive(isUnlocked && isClaimed);
  _view.BtnGo->SetActive(!isUnlocked);
}

void AchievementDetailsItem::SetProgress(int achievedValue, int targetValue) {
  _view.TxtAchievedValue->SetText(std::to_string(achievedValue));
  _view.TxtTargetValue->SetText(std::to_string(targetValue));
  // A target of 0 gives a full bar instead of a division by zero. The cast keeps the fraction: 30
  // of 40 gives 0.75, where whole numbers would give 0.
  _view.SliderProgress->SetFill(targetValue == 0 ? 1 : static_cast<float>(achievedValue) / targetValue);
}

void AchievementDetailsItem::ClaimAchievement() {
  PrintLog::Log("Btn Claim click");
  // Claim runs one of the callbacks before it returns, so the captured row is still the one that
  // was clicked.
  Achievements::Claim(
      AchData, [this](const AchievementRef& claimed) { ClaimSuccess(*claimed); },
      [](const std::string& reason) { PrintLog::Warning("Failed to claim the achievement: {}", reason); });
}

void AchievementDetailsItem::ClaimSuccess(const AchievementData& claimed) {
  if (claimed.rewards.empty())
    return PrintLog::Error("Success callback but Failed to claim the rewards: {}", claimed.item.identifier);
  for (const RewardData& reward : claimed.rewards) {
    // A reward without an item, or with nothing to give, is passed over, and the rest are still
    // collected.
    if (!reward.item || reward.amount <= 0) continue;
    if (reward.item->is_currency == 1)
      CollectCurrency(*reward.item, reward.amount);
    else
      CollectXp(*reward.item, reward.amount);
  }
  // The record is already marked as claimed here, so a listener that looks for open claims, such
  // as the notification dot, sees the new state.
  if (auto* handler = AchievementDataHandler::GetInstance()) handler->ActionAchievementClaimed.Raise();
  SetUnlockState(true, true);
}

void AchievementDetailsItem::CollectXp(const ItemData& item, int amount) {
  if (item.identifier != ToString(EPlayerStats::xp))
    return PrintLog::Warning("Increasing value is not known or properly parsed: {}", item.identifier);
  auto* collector = IRewardCollector::Find();
  // Without a collector the amount is credited at once, and OnXpCollected is not raised.
  if (!collector) return Profile::IncreasePlayerStats(EPlayerStats::xp, amount);

  const auto announce = [] {
    // The panel is looked up when the collector has finished, not when the claim is made, because
    // it may be gone by then.
    if (auto* panel = AchievementPanelComponents::GetInstance()) panel->OnXpCollected.Raise();
  };
  collector->CollectXp(amount, {.startingPoint = _view.amounts.xp->Icon(), .onComplete = announce});
}

void AchievementDetailsItem::CollectCurrency(const ItemData& item, int amount) {
  const auto currency = ParseCurrency(item.identifier);
  if (!currency) return PrintLog::Warning("Invalid ecurrency string: {}", item.identifier);
  auto* collector = IRewardCollector::Find();
  if (!collector) return Currency::IncreaseCurrency(*currency, amount);

  const auto& source = currency == ECurrency::coin ? _view.amounts.coin : _view.amounts.gem;
  collector->CollectCurrency(amount, *currency, {.startingPoint = source->Icon()});
}

void AchievementDetailsItem::BtnGoClicked() {
  if (auto* panel = AchievementPanelComponents::GetInstance()) panel->ClosePanelAchievement();
}
