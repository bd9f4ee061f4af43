/*
 * Sends the app its text commands, turns each answer into a tally or a Broken, and prepares the
 * profile, balances and remote settings that a test wants the app to find.
 */
#include "support/monkey/MonkeyFixture.h"

#include "core/storage/FileCRUD.h"
#include "player/currency/CurrencyManager.h"
#include "player/profile/LevelStats.h"
#include "player/profile/PlayerInfoManager.h"

int MonkeySeed() {
  const char* value = std::getenv("MONKEY_SEED");
  return value ? std::stoi(value) : 0;
}

// Any value counts, even 0 or an empty one, since only the presence of the variable is tested.
bool IsLongRun() { return std::getenv("MONKEY_LONG"); }

Monkey::Tally MonkeyFixture::Ask(const std::string& command, int count) {
  const std::string answer = Exchange(command + ' ' + std::to_string(count));
  // A failure is answered as {"error": "..."}. Its text is no int, so it does not parse as a tally
  // and becomes the Broken below.
  if (auto tally = Json::Parse<Monkey::Tally>(answer)) return *tally;
  throw Broken(Json::Parse<std::map<std::string, std::string>>(answer).value().at("error"));
}

void MonkeyFixture::SetPlayer(int level, int coins, int gems) {
  ProfileFullData profile;
  profile.name = "Veteran";
  // Just short of the next level.
  profile.stats = {{.xp = LevelStats::GetRequiredXpForLevel(level) - 5,
                    .mode = "classic",
                    .games_won = 3,
                    .games_completed = 9,
                    .games_started = 12}};
  WithData([&] {
    FileCRUD::SaveToFile(Json::Write(profile), PlayerInfoManager::KEY_Saved_Player_Info);
    Prefs::SetInt(CurrencyManager::Key_firstTime_login, 0);
    Prefs::SetInt("coin", coins);
    Prefs::SetInt("gem", gems);
  });
}

void MonkeyFixture::ServeRemoteValues(std::string document) {
  _server.Serve("/values", std::move(document));
  settings = R"({"remoteConfigUrl": ")" + _server.Url("/values") + "\"}";
}
