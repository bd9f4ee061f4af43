// Plays the app inside the test's own process, where the test can also reach the engine, the facades and
// VirtualDevice. Statics would survive a restart, so it starts once; FlowTest can start again.
#pragma once

#include "support/app/Driver.h"
#include "support/app/PlayTest.h"

class AppTest : public PlayTest {
 protected:
  void Quit() override { _driver.reset(); }

 private:
  void Launch(const std::vector<std::string>& arguments) override { _driver.emplace(arguments); }
  std::string Exchange(const std::string& line) override { return _driver.value().Execute(line); }

  std::optional<Driver> _driver;
};
