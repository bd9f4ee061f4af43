// A FlowTest whose app has a Monkey inside. What the monkey finds broken ends the test.
#pragma once

#include "support/LoopbackServer.h"
#include "support/app/FlowTest.h"
#include "support/monkey/Monkey.h"

// scripts/monkey sets these in the environment, to run the tests with other seeds and at their full length.
int MonkeySeed();
bool IsLongRun();

class MonkeyFixture : public FlowTest {
 protected:
  MonkeyFixture() { program = "morvath_monkey"; }

  // Each gives the tally since the start.
  Monkey::Tally Romp(int steps) { return Ask("romp", steps); }
  Monkey::Tally Explore(int steps) { return Ask("explore", steps); }
  Monkey::Tally PlayCards(int cards) { return Ask("play", cards); }
  void DrawFromNowOn() { Exchange("draw"); }

  void SetPlayer(int level, int coins, int gems);
  void ServeRemoteValues(std::string document);  // From the next start on; it replaces `settings`.

 private:
  Monkey::Tally Ask(const std::string& command, int count);

  LoopbackServer _server;
};
