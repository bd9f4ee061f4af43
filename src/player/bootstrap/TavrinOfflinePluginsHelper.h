// Joins the player-data services to each other and to the remote values: the avatar reaches the profile,
// the update and rate-prompt settings follow the server, and a new player gets the welcome coins.
// AttachPlayerServices makes the one instance, which lasts for the run.
#pragma once

#include <optional>

#include "core/remote/AppRecords.h"
#include "core/util/Singleton.h"

struct AvatarData;
struct ProfileFullData;

enum class EUpdateType { noUpgrade, lightUpgrade, hardUpgrade };

class TavrinOfflinePluginsHelper : public Component, public Singleton<TavrinOfflinePluginsHelper> {
 public:
  static constexpr auto Key_firstTime_login_to_collect = "Key_first_time_login_collected";

  // For the main menu's start. It offers the welcome coins until they have been collected.
  void GiveFirstTimeLogin();
  Event<int> OnFirstCoinCollected;

  EUpdateType GetUpdateRequirement() const { return _updateTypeRequired; }
  const std::optional<UpdateData>& GetUpdateData() const { return _updateData; }
  void SetUpdateData(std::optional<UpdateData> data);
  void SetRateFrequency(const std::optional<RateFrequency>& rateFrequency);

 private:
  static constexpr int _reImburstCoinToNewSystem = 0;  // The balance that the welcome coins are added to.

  void Start() override;
  void OnRemoteDataObtained();
  Sequence DelayCheckPlayerInfo();
  void RefreshPlayerData(const ProfileFullData& playerData);
  void AvatarSelectionChanged(const AvatarData& selectedAvatar);
  void SuccessFirstReward();

  std::optional<UpdateData> _updateData;
  EUpdateType _updateTypeRequired = EUpdateType::noUpgrade;
  bool _firstTimeCalled = true;
};
