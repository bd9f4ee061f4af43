// Plays the app in a morvath_drive of its own, which can be quit, killed and started again on the same data.
// A fault, a crash or a sanitizer's report in it fails the test.
#pragma once

#include "support/app/ChildProcess.h"
#include "support/app/PlayTest.h"

class FlowTest : public PlayTest {
 protected:
  ~FlowTest() override { FlowTest::Quit(); }

  void Quit() override;
  void Kill();
  // Sends the signal and waits for the app to end; its exit code. Log() still reads that run until the next.
  int EndWith(int signal);
  // Kills the app as soon as `condition` holds while it runs the command. Whether it did.
  bool KillDuring(const std::string& line, const std::function<bool()>& condition);
  std::string Log() const { return _child.value().Log(); }  // Of the current run.

  std::string Exchange(const std::string& line) override;

  std::string program = "morvath_drive";

 private:
  void Launch(const std::vector<std::string>& arguments) override;
  void CheckLog();

  std::optional<ChildProcess> _child;
};
