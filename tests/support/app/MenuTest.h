// A returning player in the main menu, on top of FlowTest or AppTest. No reward opens by itself unless the
// test's remote values ask for it.
#pragma once

#include "player/profile/Profile.h"
#include "support/LoopbackServer.h"
#include "support/app/TableTest.h"

template <class Base>
class MenuTest : public TableTest<Base> {
 protected:
  static constexpr auto kMenu = TavrinConstants::SceneNames::MAIN_SCENE;

  MenuTest() {
    SetPref(TavrinConstants::KEY_COMPENSATED, 1);
    this->settings = R"({"remoteConfigUrl": ")" + server.Url("/config") + "\"}";
  }

  // These come before the start.
  void SetPref(const char* key, int value) {
    this->WithData([&] { ::Prefs::SetInt(key, value); });
  }
  void SetStat(EPlayerStats stat, int value) {
    this->WithData([&] { Profile::SetPlayerStats(stat, value); });
  }
  void SetLevel(int level, int celebrated) {
    SetStat(EPlayerStats::xp, LevelStats::GetRequiredXpForLevel(level - 1));
    SetPref(TavrinConstants::KEY_LAST_LEVEL, celebrated);
  }

  void ServeRemoteValues() {
    std::string values;
    for (const auto& [key, value] : remote) values += (values.empty() ? "\"" : ",\"") + key + "\":" + value;
    server.Serve("/config", '{' + values + '}');
  }
  void OpenMenu() {
    ServeRemoteValues();
    this->Start();
    this->WaitForScene(kMenu);
    this->Wait(1.5);
  }

  // The table in the middle of the screen, or -1.
  int CentredTable() {
    for (const auto& node : this->State().nodes)
      if (node.name.starts_with("Table_") && std::abs(node.pixel.x - 640) < 2)
        return std::stoi(node.name.substr(6));
    return -1;
  }
  void GoToTable(int index) {
    for (int at = CentredTable(); at != index; at = CentredTable()) {
      this->Tap("Table_" + std::to_string(at + (index > at ? 1 : -1)));
      this->WaitUntil([&](const Screen&) { return CentredTable() != at && CentredTable() >= 0; });
    }
  }
  void ChooseTable(int index) {
    GoToTable(index);
    this->Tap("Table_" + std::to_string(index));
  }

  LoopbackServer server;
  std::map<std::string, std::string> remote{{"reward_popup_priority", R"({"priority_array": []})"}};
};
