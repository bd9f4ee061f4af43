// A returning player in the main menu, with remote values of the test's choice.
#pragma once

#include "support/LoopbackServer.h"
#include "support/app/FlowTest.h"
#include "support/app/TableTest.h"

class MenuRewardTest : public TableTest<FlowTest> {
 protected:
  // Otherwise the first visit to the menu goes to the compensation, and not to a pop-up.
  MenuRewardTest() {
    WithData([] { TavrinConstants::SetLevelUpRewardsCompensated(true); });
  }

  // `members` are those of a JSON object. `popUps` lists the codes of the menu's automatic pop-ups.
  void Serve(const std::string& members, const std::string& popUps = "[]") {
    _server.Serve("/values",
                  "{" + members + R"(, "reward_popup_priority": {"priority_array": )" + popUps + "}}");
    settings = R"({"remoteConfigUrl": ")" + _server.Url("/values") + "\"}";
  }

  void StartInMenu() {
    Start();
    WaitForScene("Main_Menu_template");
    Wait(3);
  }
  void RestartAt(const std::string& time) {
    Kill();
    clock = time;
    StartInMenu();
  }

  void WatchAd() {
    WaitForText("Reward earned");
    Tap("CloseButton");
  }
  void Collect() {
    Tap("CollectButton");
    Wait(8);
  }
  void TapOffline(std::string_view button) {
    SetOnline(false);
    Tap(button);
    WaitForText("No internet");
    Tap("CloseButton");
    SetOnline(true);
    Wait(2);
  }

 private:
  LoopbackServer _server;
};
