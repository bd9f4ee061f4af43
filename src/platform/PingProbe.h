// Asks whether a host answers, by opening a connection to it: echo packets would need privileges. A
// refusal is an answer too. A numeric address never blocks; a name is looked up first.
#pragma once

#include <chrono>
#include <optional>
#include <string>

class PingProbe {
 public:
  explicit PingProbe(const std::string& address);  // "host" or "host:port".
  PingProbe(const PingProbe&) = delete;
  ~PingProbe() { Close(); }

  bool IsDone(int waitMilliseconds = 0);
  std::optional<int> Milliseconds() const { return _milliseconds; }  // Until the answer was noticed, if any.

 private:
  void Finish(int error);
  void Close();

  int _socket = -1;
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
  std::optional<int> _milliseconds;
};
