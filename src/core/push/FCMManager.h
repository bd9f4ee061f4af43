// Push notifications: the two topics by the player's choice, and the registration of the device's token with
// the server that the remote values name. Before InitFCM, choices are only stored.
#pragma once

#include <array>

#include "core/remote/AppRecords.h"
#include "core/util/Singleton.h"

enum class NotificationType_Enum { alert, offer };

class FCMManager : public Component, public Singleton<FCMManager> {
 public:
  using Topic = NotificationType_Enum;

  static constexpr auto KEY_FIREBAESE_MESSAGE_TOKEN = "firebase_token_message";
  static constexpr auto KEY_notificaiton_choice_by_player = "Key_notification_choice_by_player";

  void InitFCM();

  void EnableNotification(bool notificationIsOn, Topic topic);
  static bool IsNotificationOnByPlayer(Topic topic);

  void SubscribeToTopic(Topic topic) { Run(RequestTopic(topic, true)); }
  void UnSubscribeToTopic(Topic topic) { Run(RequestTopic(topic, false)); }
  void UnSubscribeToAll();

  // As the service last confirmed it.
  bool IsNotificationOn(Topic topic) const { return _notificationIsOn[static_cast<int>(topic)]; }
  void SetNotificationStatus(Topic topic, bool on) { _notificationIsOn[static_cast<int>(topic)] = on; }
  bool NotificationChangeInProgress() const { return _requestsUnderWay > 0; }

  const NotificationData& GetNotificationData() const { return _notificationData; }
  void SetNotificationData(NotificationData data) { _notificationData = std::move(data); }
  void OnTokenReceived(const std::string& token);

  Event<bool> OnNotificationStatusChanged;

 private:
  void Start() override;
  void OnRemoteDataReceived();

  Sequence RequestToken();
  Sequence RequestTopic(Topic topic, bool subscribe);
  Sequence RegisterToServer(std::string token);

  NotificationData _notificationData;
  std::array<bool, 2> _notificationIsOn{};
  int _requestsUnderWay = 0;
  bool _initialized = false;
  std::string _registeredToken;  // In this run.
};
