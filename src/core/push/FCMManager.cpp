#include "core/push/FCMManager.h"

#include "core/format/Text.h"
#include "core/log/PrintLog.h"
#include "core/remote/RemoteConfigHelper.h"
#include "core/state/TavrinConstants.h"
#include "engine/time/Fetch.h"
#include "platform/AppServices.h"
#include "platform/Console.h"
#include "platform/Device.h"
#include "platform/Prefs.h"

namespace {

using Topic = FCMManager::Topic;
using namespace TavrinConstants::Key;

constexpr Topic kTopics[] = {Topic::alert, Topic::offer};

std::string NameOf(Topic topic) { return topic == Topic::alert ? "alert" : "offer"; }
std::string StatusKey(Topic topic) { return KEY_NOTFICATION_SUB_STATUS + NameOf(topic); }
std::string ChoiceKey(Topic topic) { return FCMManager::KEY_notificaiton_choice_by_player + NameOf(topic); }

HttpRequest Registration(const std::string& address, const std::string& apiKey, const std::string& token) {
  HttpRequest::Pairs form{
      {"deviceToken", token}, {"userIdentifier", Device::Identifier()}, {"ipAddress", "0.0.0.0"}};
  return {.url = address,
          .headers = {{"api-key", apiKey}},
          .form = form,
          .timeoutSeconds = 5,
          .maxBytes = 64 << 10};
}

}  // namespace

void FCMManager::Start() {
  Listen(RemoteConfigHelper::ActionConfigDataUpdated, &FCMManager::OnRemoteDataReceived);
  OnRemoteDataReceived();
}

void FCMManager::OnRemoteDataReceived() {
  _notificationData = RemoteConfigHelper::NotificationDataRemote.value_or(_notificationData);
}

void FCMManager::InitFCM() {
  if (std::exchange(_initialized, true)) return;
  for (const auto topic : kTopics) SetNotificationStatus(topic, Prefs::GetInt(StatusKey(topic), 1) == 1);
  Console::Info("Setting up push notifications.");
  Run(RequestToken());
  PrintLog::Log("Cloud messaging is enabled.");

  if (Prefs::GetInt(KEY_NOT_FIRST_WITH_FCM) != 0) return;
  for (const auto topic : kTopics) Run(RequestTopic(topic, IsNotificationOnByPlayer(topic)));
  Prefs::SetInt(KEY_NOT_FIRST_WITH_FCM, 1);
}

bool FCMManager::IsNotificationOnByPlayer(Topic topic) { return Prefs::GetInt(ChoiceKey(topic), 1) == 1; }

void FCMManager::EnableNotification(bool notificationIsOn, Topic topic) {
  if (notificationIsOn == IsNotificationOnByPlayer(topic)) return;
  Prefs::SetInt(ChoiceKey(topic), notificationIsOn);
  Run(RequestTopic(topic, notificationIsOn));
}

void FCMManager::UnSubscribeToAll() {
  for (const auto topic : kTopics) UnSubscribeToTopic(topic);
}

Sequence FCMManager::RequestTopic(Topic topic, bool subscribe) {
  if (!_initialized) co_return;
  ++_requestsUnderWay;
  const bool granted = AppServices::SetSubscribed(NameOf(topic), subscribe);
  co_await EndOfFrame();
  --_requestsUnderWay;
  if (!granted) co_return PrintLog::Error("$$$ the request for the topic {} failed", NameOf(topic));

  PrintLog::Log(subscribe ? "$$$ subscribe success" : "$$$ unsubscribe  to the success");
  Prefs::SetInt(StatusKey(topic), subscribe);
  SetNotificationStatus(topic, subscribe);
  OnNotificationStatusChanged.Raise(subscribe);
}

Sequence FCMManager::RequestToken() {
  co_await NextFrame();
  OnTokenReceived(AppServices::PushToken());
}

void FCMManager::OnTokenReceived(const std::string& token) {
  if (token.empty()) return PrintLog::Error("$$$ Token obtained from server is empty ");
  if (const auto last = Prefs::GetString(KEY_FIREBAESE_MESSAGE_TOKEN); !last.empty() && last != token)
    PrintLog::Log("$$$ A new token arrived and will be registered again");
  PrintLog::Log("$$$ Token obtained");
  Prefs::SetString(KEY_FIREBAESE_MESSAGE_TOKEN, token);
  Run(RegisterToServer(token));
}

Sequence FCMManager::RegisterToServer(std::string token) {
  if (token == _registeredToken)
    co_return PrintLog::Log("$$$ already Communicated to the server for push notification");
  PrintLog::Log("$$$ attempting to send the post for registration to cloud messaging");
  const auto address = _notificationData.prefix_server + _notificationData.suffix_server;
  if (!IsHttpUrl(address)) co_return PrintLog::Log("$$$Url not found so aborting");

  PrintLog::Log("$$$ userIdentifier: {}", Device::Identifier());
  PrintLog::Log("$$$ url: {}", address);
  const auto request = Registration(address, _notificationData.api_key, token);
  const auto response = co_await Fetch(request);
  if (!response.Ok()) {
    PrintLog::Error("$$$ Sending the token failed");
    PrintLog::Error("$$$ {} ", response.error);
    co_return;
  }
  PrintLog::Log("$$$ Success  ");
  PrintLog::Log("$$$ Success result is: {}", Text::Trim(response.body));
  _registeredToken = token;
}
