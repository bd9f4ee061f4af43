// Whatever is stored or served, the game starts, can be looked around in and can be played.
#include <filesystem>
#include <sstream>

#include "core/remote/RemoteConfigHelper.h"
#include "core/state/TavrinConstants.h"
#include "core/storage/JsonHelper.h"
#include "game/rules/Constant.h"
#include "menu/rewards/wheel/SpinManager.h"
#include "platform/storage/DataFiles.h"
#include "player/inventory/InventoryData.h"
#include "player/profile/PlayerInfoManager.h"
#include "support/app/SavedGames.h"
#include "support/monkey/Damage.h"
#include "support/monkey/MonkeyFixture.h"

namespace {

constexpr auto kSavedGame = TavrinConstants::Key::KEY_GAME_SAVED_DATA;
constexpr const char* kFiles[] = {"Key_player_info_save.txt", "KEY_store_inventory_data.txt",
                                  "KEY_store_achievement_data.txt", "daily_reward_file.txt"};

// Those that a first short visit does not write.
constexpr auto kRareNumbers =
    "CardBackNum,CardFrontNum,KEY_Avatar_In_Use_Status,KEY_LastWinCount_On_RateShow,KeyLastLevel,KeyLastXp,"
    "KeyRatePanelDisplayed,KeyRatePanelDisplayedDate,Key_sound_on,Morvathautoplay,Trump card for morvath,"
    "bgcolormaainmenu,daily_reward_streak_day,key_ad_btns_used,key_date_on_destroy,key_free_reward_unlocked,"
    "key_redistribution_remain_count,key_redistribution_total_count,key_reward_ad_view_count,"
    "key_reward_ad_view_day_count,last_popup_value,reward_owed_coin,reward_owed_gem,reward_owed_xp,"
    "spin_wheel_ad_watch_count,thrown_card_history_view_available_count,thrown_card_history_view_total_count";
const std::pair<const char*, Prefs::Value> kRareValues[] = {
    {"game_speed", 1.5f},
    {"Key_last_disconnect_time", "639393000000000000"},
    {"Key_timer_free_rewards_reset_timer", "2027-03-01 11:00:00"},
    {"Key_timer_spin_free_timer_id", "2027-03-02 00:00:00"},
    {"Key_timer_spin_with_ads_timer_id", "2027-03-02 00:00:00"},
    {"ttDate", "2027-03-01 10:00:00"},
    {"firebase_token_message", "token"},
    {"app_services_token", "token"},
    {"daily_reward_claim_date", "02/28/2027 10:00:00"},
    {"key_daily_streak_reward_collected_value", "[3]"},
    {"key_reward_ad_view_day", "2027-03-01"},
    {"spin_wheel_spin_free_date", "2027-02-28 10:00:00"}};

class DamageTest : public MonkeyFixture {
 protected:
  DamageTest() {
    seed = MonkeySeed();
    SetPlayer(9, 5000, 20);
    WithData([] {
      Prefs::SetFloat(Constant::MorvathGameSpeed, 2.2f);
      TavrinConstants::SetLevelUpRewardsCompensated(true);
    });
  }

  // Leaves every file and preference that the game knows, and a game in progress.
  void LiveIn() {
    WithData([] {
      std::istringstream keys(kRareNumbers);
      for (std::string key; std::getline(keys, key, ',');) Prefs::SetInt(key, 1);
      for (const auto& [key, value] : kRareValues) Set(key, value);
    });
    Start();
    PlayCards(2);
    Wait(10);  // Until the game waits for the human.
    Quit();
    const auto items = Json::LoadAsset<InventoryDataList>("data/inventory.json").InventoryList;
    dataDir.Write(kFiles[1], JsonHelper::ToJson(items));
    for (const char* file : kFiles) ASSERT_TRUE(dataDir.Has(file)) << file;
  }

  // Through a payout and the menu's welcome into a new game.
  void FinishAGameAndLookAround() {
    const auto game = MakeSavedGame({.round = 5, .bids = {3, 2, 2, 2}, .cardsPlayed = 48});
    WithData([&] { Prefs::SetString(kSavedGame, WriteSaveState(game)); });
    Start();
    EXPECT_EQ(PlayCards(5)["event GAME_COMPLETED"], 1);
    Explore(IsLongRun() ? 30 : 8);
    Kill();
  }

  void LookAroundAndPlay(bool draws) {
    ++seed;
    Start();
    if (draws && IsLongRun()) DrawFromNowOn();
    Explore(IsLongRun() ? 150 : 25);
    PlayCards(4);
    Quit();
  }

  static void Set(const std::string& key, const Prefs::Value& value) {
    if (const auto* number = std::get_if<int>(&value)) Prefs::SetInt(key, *number);
    if (const auto* number = std::get_if<float>(&value)) Prefs::SetFloat(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) Prefs::SetString(key, *text);
  }
};

TEST_F(DamageTest, ADamagedFileOrStoreIsKeptAsideAndCostsNothingElse) {
  LiveIn();
  std::vector<std::string> names(std::begin(kFiles), std::end(kFiles));
  names.push_back("preferences.db");
  const auto holdings = [&] {
    std::map<std::string, std::string> held;
    for (const char* file : kFiles) held[file] = dataDir.Read(file);
    WithData([&] {
      held["preferences.db"] = Prefs::GetString(kSavedGame) + std::to_string(Prefs::GetInt("coin"));
    });
    return held;
  };

  const auto before = holdings();
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const std::string whole = dataDir.Read(name), half = whole.substr(0, whole.size() / 2);
    dataDir.Write(name, half);
    Start();
    Wait(6);
    Quit();
    EXPECT_TRUE(dataDir.Read(name + ".damaged") == half);
    for (const auto& [other, content] : holdings()) {
      // The daily rewards' amounts follow the profile's level.
      if (other == name || (name == kFiles[0] && other == kFiles[3])) continue;
      EXPECT_EQ(content, before.at(other)) << other;
    }
    for (const char* file : kFiles) dataDir.Write(file, before.at(file));
  }
  Start();
  PlayCards(4);
}

// The start reads the game's files by name: one written under a name it does not know would go unchecked.
TEST_F(DamageTest, EveryFileThatTheGameWritesIsOneThatItsStartKnows) {
  LiveIn();
  const auto isLog = [](std::string_view name) {
    return std::ranges::find(DataFiles::kLogs, name) != std::end(DataFiles::kLogs);
  };
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir.Path())) {
    const std::string name = entry.path().lexically_relative(dataDir.Path());
    if (entry.is_directory() || name == "lock" || name.starts_with("preferences.db")) continue;
    EXPECT_TRUE(DataFiles::IsWhole(name) || isLog(name)) << name;
  }
}

struct Case {
  const char* name;
  Damage damage;
  bool changesLooks = false;

  friend void PrintTo(const Case& each, std::ostream* out) { *out << each.name; }
};

constexpr Case kCases[] = {{"CutShort", Damage::cutShort},
                           {"WrongTypes", Damage::wrongTypes},
                           {"EmptyLists", Damage::emptyLists},
                           {"EmptyRecords", Damage::emptyRecords},
                           {"Largest", Damage::largest, true},
                           {"Smallest", Damage::smallest, true},
                           {"Zero", Damage::zero, true},
                           {"HugeFractions", Damage::hugeFractions},
                           {"InvalidUtf8", Damage::invalidUtf8, true},
                           {"LongTexts", Damage::longTexts, true},
                           {"Scattered", Damage::scattered, true}};

class DamageOfEverythingTest : public DamageTest, public testing::WithParamInterface<Case> {
 protected:
  void SpoilWhatIsStored() {
    for (const char* file : kFiles) dataDir.Write(file, Spoil(_files.at(file), GetParam().damage, random));
    WithData([&] {
      for (const auto& [key, value] : _preferences)
        Set(key, key.starts_with("reset") ? value  // They would have two of the files deleted unread.
                                          : SpoilPreference(value, GetParam().damage, random));
    });
  }

  void RememberWhatIsStored() {
    for (const char* file : kFiles) _files[file] = dataDir.Read(file);
    WithData([&] { _preferences = Prefs::All(); });
    for (const char* key :
         {kSavedGame, "key_saved_currency_data", "daily_reward_collect_status", "REMOTE_CACHEgame_location"})
      EXPECT_TRUE(_preferences.contains(key)) << key;
  }

  std::mt19937_64 random{seed};

 private:
  std::map<std::string, std::string> _files;
  std::map<std::string, Prefs::Value, std::less<>> _preferences;
};

TEST_P(DamageOfEverythingTest, Stored) {
  LiveIn();
  RememberWhatIsStored();
  SpoilWhatIsStored();
  // Where older versions kept the profile.
  WithData([&] { Prefs::SetString(PlayerInfoManager::KEY_Saved_Player_Info, dataDir.Read(kFiles[0])); });
  FinishAGameAndLookAround();
  SpoilWhatIsStored();
  LookAroundAndPlay(GetParam().changesLooks);
}

TEST_P(DamageOfEverythingTest, ServedAndThenCached) {
  std::map<std::string, std::string> values;
  for (const auto& entry : RemoteConfigController::ShippedDefaults()) values[entry.key] = entry.value;
  // The shipped texts of these leave most of their fields out.
  values["game_location"] = Json::Write(GameLocationsData{});
  values["level_up_rewards"] = Json::Write(LevelUpRewardsData{});
  values["ad_networks"] = Json::Write(AdNetworks{});
  values["rec_banner_ad_rule"] = Json::Write(RecBannerPlacementRule{});
  values["free_rewards_v2"] = Json::Write(Json::Parse<FreeRewardsData>(values["free_rewards_v2"]).value());
  for (auto& [key, text] : values) text = Spoil(text, GetParam().damage, random);
  // The wheel's own copy is read only when the served one is of no use.
  WithData([&] { Prefs::SetString(SpinManager::KeySpinWheelData, values.at("spin_wheel_data")); });
  const std::string document = Json::Write(values);
  ServeRemoteValues(document);
  FinishAGameAndLookAround();

  // Now the document as a whole is unreadable, which leaves the cache. Only a served value that could be
  // read went into it.
  const bool badBytes = GetParam().damage == Damage::invalidUtf8;
  ServeRemoteValues(Spoil(document, badBytes ? Damage::invalidUtf8 : Damage::cutShort, random));
  WithData([&] {
    const std::string cached = Prefs::GetString("REMOTE_CACHEdaily_rewards");
    EXPECT_TRUE(cached.empty() || Json::Parse<DailyRewardsWithStreakRewards>(cached)) << cached;
    Prefs::DeleteKey(kSavedGame);
  });
  LookAroundAndPlay(GetParam().changesLooks);
  const auto profile = Json::Parse<ProfileFullData>(dataDir.Read(kFiles[0])).value();
  EXPECT_GE(profile.stats.at(0).games_completed, 10) << "the nine before and the one just finished";
}

INSTANTIATE_TEST_SUITE_P(, DamageOfEverythingTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
