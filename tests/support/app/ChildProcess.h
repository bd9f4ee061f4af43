// One of our programs, running beside the test and spoken to line by line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/TempDir.h"

class ChildProcess {
 public:
  ChildProcess(const std::string& program, std::vector<std::string> arguments);
  ~ChildProcess();

  std::optional<std::string> Exchange(const std::string& line);  // Nothing once it has ended.
  int Finish();  // Ends its input and returns its exit code, or 128 plus the signal that ended it.
  void Kill();
  int Pid() const { return _pid; }
  std::string Log() const { return _logDir.Read("log"); }  // Its standard error.

 private:
  TempDir _logDir;
  int _pid = 0, _exitCode = 0, _socket;
  std::string _received;
};
