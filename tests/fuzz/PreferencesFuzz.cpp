// The preferences as the game reads them: each line of the input is KEY=VALUE, a whole number or a number
// unless KEY ends in :s, which keeps VALUE as text. The menu is built afresh over them, its reward panels
// open, and a game is played at the table.
#include "core/format/Text.h"
#include "core/state/TavrinConstants.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/GameHost.h"
#include "platform/Prefs.h"

namespace {

void Store(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == line.npos) return;
  std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
  if (key.ends_with(":s")) return Prefs::SetString(key.substr(0, key.size() - 2), value);
  if (const auto number = Text::Parse<int>(value)) return Prefs::SetInt(key, *number);
  if (const auto number = Text::Parse<float>(value)) return Prefs::SetFloat(key, *number);
  Prefs::SetString(key, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GameHost::Start();
  GameHost::RestorePreferences();
  std::string_view lines(reinterpret_cast<const char*>(data), size);
  while (!lines.empty()) {
    const auto end = lines.find('\n');
    Store(lines.substr(0, end));
    lines.remove_prefix(end == lines.npos ? lines.size() : end + 1);
  }

  GameHost::Reload(TavrinConstants::SceneNames::MAIN_SCENE, 2);
  GameHost::Visit("BtnSpinWheel", {"FreeSpinButton", "CollectButton"});
  GameHost::Visit("FreeRewardOpenButton", {"BtnFreeReward", "CollectButton"});
  GameHost::Visit("BtnDailyRewards", {"BtnClaim", "CollectButton"});
  GameHost::Reload(TavrinConstants::SceneNames::GAME_SCENE, 6);
  Fuzz::EndInput();
  return 0;
}
