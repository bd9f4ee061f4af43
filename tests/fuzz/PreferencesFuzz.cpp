// The preferences that a start reads once, before the player does anything: the privacy acceptance, the
// balances and the chosen avatar, and the moment of leaving that a return of focus reads. Each line of the
// input is KEY=VALUE as for the menu's target. The game's own readers run afresh for every input, as at a
// start; what they took must save and read back the same, within the game's rules.
#include <cmath>

#include "ads/AppFocusInformer.h"
#include "core/state/PrivacyPolicy.h"
#include "core/storage/Json.h"
#include "core/util/Saturating.h"
#include "engine/Engine.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/PreferenceLines.h"
#include "fuzz/Rules.h"
#include "player/avatars/AvatarManager.h"
#include "player/currency/CurrencyManager.h"
#include "support/Gestures.h"

namespace {

constexpr auto kLeftAt = "Key_last_disconnect_time";  // AppFocusInformer's own.

using Fuzz::Require;

bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// A stored value reads back as its own type, and as the caller's fallback as any other.
void CheckTypedValues(const std::map<std::string, Prefs::Value, std::less<>>& stored) {
  for (const auto& [key, value] : stored) {
    const auto* number = std::get_if<int>(&value);
    const auto* real = std::get_if<float>(&value);
    const auto* text = std::get_if<std::string>(&value);
    Require(Prefs::GetInt(key, -3) == (number ? *number : -3), "a whole number did not read back");
    Require(Same(Prefs::GetFloat(key, -3.5f), real ? *real : -3.5f), "a number did not read back");
    Require(Prefs::GetString(key, "\x01") == (text ? *text : "\x01"), "a text did not read back");
  }
}

void CheckBalances() {
  CurrencyManager wallet;
  const int coins = wallet.GetCurrencyValue("coin"), gems = wallet.GetCurrencyValue("gem");
  Require(coins >= 0 && gems >= 0 && wallet.GetCurrencyValue("coin", true) >= 0, "a negative balance");
  const auto before = Prefs::All();
  wallet.IncreaseCurrency("coin", 1);
  const CurrencyManager again;
  Require(again.GetCurrencyValue("coin") == Saturating::Add(coins, 1), "the coins did not read back");
  Require(again.GetCurrencyValue("gem") == gems, "the gems changed");
  // A balance is a whole number: saving the balances may replace a damaged one of the game's own, or a
  // damaged new player's mark, and change no other kind of preference.
  for (const auto& [key, value] : Prefs::All()) {
    const auto old = before.find(key);
    if (key == CurrencyManager::KEY_CURRENCY_DATA || key == CurrencyManager::Key_firstTime_login ||
        old == before.end() || old->second == value)
      continue;
    const bool own = key == "coin" || key == "gem" || key == "none";
    Require(own || std::holds_alternative<int>(old->second),
            "saving the balances overwrote another preference");
  }
}

void CheckAvatar() {
  static const auto shipped = Json::LoadAsset<AvatarDataListObj>("data/avatars.json");
  AvatarManager avatars(shipped);
  int selected = 0;
  for (const auto& avatar : avatars.GetAvatarDataList()) selected += static_cast<bool>(avatar->IsSelected);
  Require(selected <= 1, "more than one avatar is in use");
  const auto chosen = avatars.GetSelectedAvatar();
  const auto id = chosen ? chosen->id : avatars.GetAvatarDataList().front()->id;
  Require(avatars.SetAvatarSelection(id) != nullptr, "a shipped avatar cannot be chosen");
  const auto again = AvatarManager(shipped).GetSelectedAvatar();
  Require(again && again->id == id, "the chosen avatar did not read back");
}

// The game writes the moment while it is away; the input stands in for what it wrote. Without one, the game
// comes back at once, which is no absence.
void ReturnFocus(const std::string& leftAt) {
  Node& node = Engine::Get().SceneRoot().Add("Focus");
  node.Attach<AppFocusInformer>();
  Fuzz::Frames(1);
  Require(!Prefs::HasKey(kLeftAt), "a moment of leaving outlived the start");
  bool back = false;
  auto returning =
      AppFocusInformer::OnApplicationFocusChanged.Subscribe([&](AppFocusInformer::AppFocusStatus status) {
        back = status == AppFocusInformer::AppFocusStatus::ForeGround;
      });
  Gestures::SetFocus(false);
  Require(Prefs::HasKey(kLeftAt), "leaving was not noted");
  if (!leftAt.empty()) Prefs::SetString(kLeftAt, leftAt);
  Gestures::SetFocus(true);
  returning.Leave();
  Require(!Prefs::HasKey(kLeftAt), "the moment of leaving outlived the return");
  Require(!leftAt.empty() || !back, "a return at once counted as an absence");
  node.Destroy();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  const auto stored = Fuzz::StorePreferenceLines(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckTypedValues(stored);
  const auto given = stored.find(kLeftAt);
  const auto* leftAt = given == stored.end() ? nullptr : std::get_if<std::string>(&given->second);

  PrivacyPolicy::IsPrivacyPolicyAccepted();
  CheckBalances();
  CheckAvatar();
  ReturnFocus(leftAt ? *leftAt : "");
  PrivacyPolicy::AcceptPrivacyPolicy(true);
  Require(PrivacyPolicy::IsPrivacyPolicyAccepted(), "the acceptance did not read back");
  // Leaves nothing of this input behind: libFuzzer takes what an input keeps for a leak, and runs it again.
  Fuzz::Frames(1);
  Fuzz::FreshStart();
  Fuzz::EndInput();
  return 0;
}
