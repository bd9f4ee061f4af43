// Downloads the achievement definitions once the privacy policy is accepted, turns completions into toasts
// and analytics, and carries the events of the achievement screens. AttachPlayerServices makes the one
// instance, which lasts for the run.
#pragma once

#include "core/state/ECurrency.h"
#include "core/util/Singleton.h"
#include "player/achievements/AchievementData.h"
#include "player/profile/EPlayerStats.h"

struct AchievementItem {
  int Coins = 0, Xp = 0, Gems = 0;
};

class AchievementDataHandler : public Component, public Singleton<AchievementDataHandler> {
 public:
  AchievementDataHandler();

  // Queues a toast in the current scene. The amounts are only shown.
  void EnqueueAchievementNotification(const std::string& notificationMsg, bool achievement, int coinValue,
                                      int xpValue);

  void RemoteConfigFetched();  // Starts the download, if one is still to be made.

  void IncreaseStatsValue(EPlayerStats stats, int value);
  void IncrementCurrencyValue(ECurrency currency, int value);
  void IncrementCoinValue(int value);  // The only one that the achievements do not see.
  void ClaimReward(const AchievementItem& item);

  const std::vector<std::string>& GetAchievements() const { return _listAchievementString; }  // Of this run.

  Event<const std::string&, bool, int, int> OnAchievementEnqueued;
  Event<> ActionAchievementClaimed;

 private:
  void Start() override;
  Sequence DownloadTheAchievementData(std::string address);
  void AchievementUnlocked(const std::string& unlockIdentifier, const AchievementRefs& achievementsToClaim);

  Running _download;
  bool _serverAnswered = false;  // Whatever it sent, it is not asked again.
  std::vector<std::string> _listAchievementString;
};
