/*
 * Drives stored data from outside: text files in the data directory, typed records kept as JSON,
 * and the preference keys behind the privacy consent and progress markers. Tests often write
 * through one interface and read through another, or go to the raw file or key, so a changed
 * format or key name fails here even when saving and loading still agree with each other.
 * Restart() stands between a write and its check where the data must outlive a run.
 */
#include <filesystem>

#include "core/Recorder.h"
#include "core/state/PrivacyPolicy.h"
#include "core/state/Sessions.h"
#include "core/state/TavrinConstants.h"
#include "core/storage/DataSaveHelper.h"
#include "core/storage/IFileSaver.h"
#include "core/storage/LocalData.h"
#include "support/EngineTest.h"

namespace {

struct Purse {
  int coins = 0;
  RECORD_FIELDS(coins)
};

using Storage = EngineTest;

TEST_F(Storage, AFileSurvivesARestartUntilDeleted) {
  EXPECT_FALSE(FileCRUD::LoadFromFile("purse"));
  // The three leading bytes are a UTF-8 byte order mark. Loading returns the text without them, so
  // whoever parses it never meets them.
  FileCRUD::SaveToFile("\xEF\xBB\xBF{\"coins\":5}", "purse");
  Restart();
  EXPECT_TRUE(dataDir.Has("purse.txt"));
  EXPECT_EQ(FileCRUD::LoadFromFile("purse"), R"({"coins":5})");

  Recorder log(PrintLog::OnLogMessage);
  FileCRUD::DeleteFile("purse");
  // The second deletion finds nothing and has to log that instead of raising an error.
  FileCRUD::DeleteFile("purse");
  EXPECT_THAT(log.seen, ElementsAre(HasSubstr("/purse.txt deleted"), HasSubstr("/purse.txt not found")));
}

TEST_F(Storage, TheCallbackLearnsWhetherTheFileWasWritten) {
  std::vector<bool> results;
  // A name that climbs out of the data directory is reported as false through the callback, not
  // thrown.
  for (const auto* name : {"good", "../outside"})
    FileCRUD::SaveToFile("x", name, [&](bool saved) { results.push_back(saved); });
  EXPECT_THAT(results, ElementsAre(true, false));
  EXPECT_EQ(dataDir.Read("good.txt"), "x");
}

TEST_F(Storage, EveryDamagedFileIsKeptUnderAnotherName) {
  // One record is cut short, one is empty, and one is valid JSON with the wrong type for its
  // field.
  const std::vector<std::string> damaged{R"({"coins":5)", "", R"({"coins":"many"})"};
  for (const auto& text : damaged) {
    dataDir.Write("purse.txt", text);
    EXPECT_FALSE(FileCRUD::LoadRecord<Purse>("purse"));
    // Saving afterwards must not destroy the evidence. Every round uses the same file name, so
    // copies that shared one backup name would leave only the last of the three.
    FileCRUD::SaveToFile(Json::Write(Purse{1}), "purse");
    Restart();
  }
  std::vector<std::string> kept;
  for (const auto& file : std::filesystem::directory_iterator(dataDir.Path()))
    if (const std::string name = file.path().filename(); name.starts_with("purse") && name != "purse.txt")
      kept.push_back(dataDir.Read(name));
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
  EXPECT_EQ(FileCRUD::LoadRecord<Purse>("purse")->coins, 1);
}

TEST_F(Storage, ListsAndMapsAsFiles) {
  const FileAccessorElement<int> lists;
  lists.SaveList({1, 2}, "list");
  // An empty SaveList leaves the stored {1, 2} as it was, while an empty SaveArray leaves nothing
  // to load. The two are not interchangeable.
  lists.SaveList({}, "list");
  EXPECT_EQ(lists.LoadList("list"), (std::vector{1, 2}));
  lists.SaveArray({}, "list");
  EXPECT_FALSE(lists.LoadList("list"));

  DataSaveHelper::SaveDictionaryToFile<Purse>({{"k", {3}}}, "map");
  EXPECT_EQ(FileCRUD::LoadFromFile("map"),
            R"({"Items":[{"key":"k","data":"{\"coins\":3}","expire_time":0}]})");
  // The values here are already serialized. One that cannot be parsed comes back empty under its
  // own key and does not take its neighbours with it.
  DataSaveHelper::SaveHashTableToFile({{"bad", "?"}, {"good", R"({"coins":4})"}}, "map");
  const auto purses = DataSaveHelper::LoadDataToDictionary<Purse>("map").value();
  EXPECT_FALSE(purses.at("bad"));
  EXPECT_EQ(purses.at("good")->coins, 4);
}

TEST_F(Storage, AcceptanceIsStoredBeforeItIsAnnounced) {
  const auto key = "PrivacyPolicyAccepted20240709";
  for (const auto* text : {"", "{", R"({"isAccepted":false})"}) {
    LocalData::SaveString(key, text);
    EXPECT_FALSE(PrivacyPolicy::IsPrivacyPolicyAccepted()) << text;
  }
  std::vector<bool> heard;
  // The handler asks the policy again from inside the event, so it hears true only if the
  // acceptance was stored before the event was raised.
  PrivacyPolicy::OnPrivacyPolicyAccepted.Subscribe(
      [&] { heard.push_back(PrivacyPolicy::IsPrivacyPolicyAccepted()); });
  PrivacyPolicy::AcceptPrivacyPolicy(false);
  PrivacyPolicy::AcceptPrivacyPolicy(true);
  EXPECT_THAT(heard, ElementsAre(true));
  EXPECT_EQ(Prefs::GetString(key),
            R"({"isAccepted":true,"acceptedOn":"2027-03-01 10:00:00","version":"20240709"})");
}

TEST_F(Storage, MarkersOnlyRiseAndDamagedNumbersAreHarmless) {
  using namespace TavrinConstants;
  EXPECT_EQ(LastLevel(), 1);
  SetLastLevel(4);
  SetLastLevel(3);
  EXPECT_EQ(Prefs::GetInt("KeyLastLevel"), 4);

  EXPECT_TRUE(CanShowTutorialForRewardCollection());
  // The stored flag is the inverse of the question: "can show" set to false is kept as 1, meaning
  // shown.
  SetCanShowTutorialForRewardCollection(false);
  EXPECT_EQ(Prefs::GetInt("reward_collection_turorial_shown"), 1);

  Prefs::SetString("Key_Version_Number", "old");
  EXPECT_EQ(StoredVersion(), "");
  SetStoredVersion("new");
  EXPECT_EQ(Prefs::GetString("Key_Version_Number"), "new");

  Prefs::SetFloat("game_speed", 0);
  EXPECT_EQ(GameSpeed(), 1.5f);
  // The first launch reaches INT32_MAX and the second stays there; a plain increment would
  // overflow.
  Prefs::SetInt("session_count", INT32_MAX - 1);
  for (int launch = 0; launch < 2; ++launch) Sessions::IncreaseSessionCount();
  EXPECT_EQ(Sessions::SessionCount(), INT32_MAX);
}

}  // namespace
