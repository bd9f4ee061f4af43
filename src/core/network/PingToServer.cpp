#include "core/network/PingToServer.h"

#include "core/log/PrintLog.h"
#include "engine/time/Time.h"
#include "platform/PingProbe.h"

Sequence PingToServer::PingLoop() {
  PrintLog::Log("Pinging started");
  while (!ipAddress.empty()) {
    const bool answered = co_await PingOnce();
    OnPing.Raise(answered);
    co_await Seconds(PingInterval);
  }
  OnPing.Raise(false);
  PrintLog::Log("Ping failed: there is no address");
}

Task<bool> PingToServer::PingOnce() {
  PingProbe ping(ipAddress);
  const double deadline = Time::RealNow() + PingInterval;
  while (!ping.IsDone()) {
    if (Time::RealNow() >= deadline) {
      PrintLog::Log("Ping to {} timed out", ipAddress);
      co_return false;
    }
    co_await RealSeconds(0.1);
  }
  const auto time = ping.Milliseconds();
  PrintLog::Log("Ping to {}: {}", ipAddress, time ? fmt::format("{} ms", *time) : "failed");
  co_return time.has_value();
}
