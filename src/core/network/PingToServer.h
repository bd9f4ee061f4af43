// Pings an address over and over, from Ping until StopPing or until its node is hidden.
#pragma once

#include "core/network/NetworkUtility.h"
#include "core/util/Singleton.h"

class PingToServer : public Component, public Singleton<PingToServer> {
 public:
  void Ping() { _pinging = Run(PingLoop()); }
  void StopPing() { _pinging.Stop(); }

  std::string ipAddress = NetworkUtility::ipAddress;
  float PingInterval = 5;  // Both the wait for an answer and the pause after it.

  static inline Event<bool> OnPing;  // Whether it was answered.

 private:
  void OnDisable() override { StopPing(); }

  Sequence PingLoop();
  Task<bool> PingOnce();

  Running _pinging;
};
