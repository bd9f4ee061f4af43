#include "core/network/NetworkUtility.h"

#include "core/log/PrintLog.h"
#include "engine/Engine.h"
#include "engine/time/Fetch.h"
#include "platform/Device.h"
#include "platform/PingProbe.h"

namespace NetworkUtility {
namespace {

Sequence Read(HttpRequest request, Answer callback) {
  const auto response = co_await Fetch(request);
  PrintLog::Log("Internet check: {}", response.Ok() ? "answered" : response.error);
  if (callback) callback(response.Ok());
}

}  // namespace

bool IsNetworkAvailable() { return Device::IsOnline(); }

bool IsConnected() {
  if (InternetChecked) InternetChecked(IsNetworkAvailable());
  return false;
}

void CheckInternet(const std::string& pingServer, Answer callback) {
  PrintLog::Log("Internet check: reading {}", pingServer);
  Engine::Get().Services().Run(Read({.url = pingServer}, std::move(callback)));
}

bool PingHost(const std::string& nameOrAddress, const Answer& response) {
  PrintLog::Log("Pinging {}", nameOrAddress);
  PingProbe ping(nameOrAddress);
  const bool answered = ping.IsDone(3000) && ping.Milliseconds();
  PrintLog::Log("Ping to {} {}", nameOrAddress, answered ? "answered" : "failed");
  if (response) response(answered);
  return answered;
}

}  // namespace NetworkUtility
