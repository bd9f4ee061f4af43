/*
 * Holds the achievement records, merges shipped, saved and downloaded ones, and tracks progress
 * and claims. Init builds the list, and Regroup then derives the categories that progress reports
 * are looked up in. A change to a record drops its cached JSON, and StoreAchievementData writes
 * the whole list, rebuilding only the dropped texts. Every change to the list's contents must be
 * followed by Regroup, or the categories and the cache go stale.
 */
#include "player/achievements/AchievementsManager.h"

#include <algorithm>

#include "core/log/PrintLog.h"
#include "core/storage/FileCRUD.h"
#include "player/ResetFlag.h"
#include "player/rewards/RewardItemList.h"

namespace {

constexpr auto kShippedList = "data/achievements.json";
constexpr auto kResetKey = "reset";

using Records = std::vector<AchievementData>;

// The shipped list cannot change while the game runs.
const Records& GetShippedAchievementData() {
  // A missing asset gives an empty list, so the game can still run on saved and downloaded
  // records.
  static const Records shipped =
      Files::AssetExists(kShippedList) ? Json::LoadAsset<Records>(kShippedList) : Records();
  return shipped;
}

// A text that is not a list of records is logged and yields no records, which leaves the shipped
// ones with their initial progress.
Records GetSavedAchievementData() {
  const auto parse = [](std::string_view text) {
    auto records = JsonHelper::FromJsonWithObject<AchievementData>(text);
    if (!records) PrintLog::Warning("Failed to load the achievement data from file (not a list of records)");
    return records;
  };
  return FileCRUD::LoadWith(AchievementsManager::KEY_Achievement_Data_Store, parse).value_or(Records());
}

}  // namespace

void AchievementsManager::Init(bool triggerInformingEvents) {
  // Shipped records go in first and saved ones replace them, progress included. For a shipped goal
  // at 0 of 10 that was saved at 7, one record at 7 remains. The other way round, a saved record
  // would keep its progress but take the shipped definition.
  for (const auto& shipped : GetShippedAchievementData()) _achievementList.AddOnce(shipped);
  _achievementList.ReplaceOrAddAllAsNew(GetSavedAchievementData());

  // Taken once before the loop, so that one answer holds for all records.
  const bool reset = TakeResetFlag(kResetKey);
  for (const AchievementRef& record : GetAllAchievementsData()) {
    RewardItemList::Get().Resolve(record->rewards);
    if (reset && !record->item.identifier.empty()) record->Reset();
  }
  // Comes before the event, so that listeners can already ask for categories.
  Regroup();
  if (triggerInformingEvents) InformAchievementListIsUpdated();
  PrintLog::Warning("Not obtained from server. so halting");
}

void AchievementsManager::RemoveAllListeners() {
  OnAchievementListUpdated.Clear();
  OnAchievementCompleted.Clear();
}

// Records with exactly this target win. If there are none, the whole category is returned, and an
// unknown category gives an empty list.
AchievementRefs AchievementsManager::GetAchievementsDataOfACategory(const std::string& unlockIdentifier,
                                                                    int unlockValue) const {
  const auto group =
      std::ranges::find(_achievementCategoryList, unlockIdentifier, &AchievementsWithCategory::category);
  if (group == _achievementCategoryList.end()) return {};
  AchievementRefs matching;
  for (const AchievementRef& record : group->AchievementDataList)
    if (record->unlockCondition.valueToUnlock == unlockValue) matching.push_back(record);
  return matching.empty() ? group->AchievementDataList : matching;
}

void AchievementsManager::CheckIfAchievementMet(const std::string& unlockIdentifier, int value,
                                                const std::string& gameMode) {
  PrintLog::Log("checking if : {0} with value {1} can be achieved.", unlockIdentifier, value);
  // Groups leave out records with a target of 0, so asking for 0 matches none and returns the
  // whole category.
  const AchievementRefs group = GetAchievementsDataOfACategory(unlockIdentifier, 0);
  if (group.empty())
    return PrintLog::Log("No achievement condition met for {0} with value {1}", unlockIdentifier, value);

  bool changed = false;
  AchievementRefs completed;
  for (const AchievementRef& record : group) {
    // Once unlocked, a record takes no more reports, even while its claim is still open.
    if (record->claimed || !record->locked) continue;
    const auto progress = record->CheckIfCanClaim(value, gameMode);
    if (progress == AchievementData::Progress::Unchanged) continue;
    changed = true;
    _json.erase(record.get());
    if (progress == AchievementData::Progress::Completed) completed.push_back(record);
  }
  // Saved once for all changed records, and before the event, so that what listeners announce is
  // already stored. If a report of 25 completes targets 10 and 25, there is one save and one event
  // with both.
  if (changed) StoreAchievementData();
  if (!completed.empty()) OnAchievementCompleted.Raise(unlockIdentifier, completed);
}

void AchievementsManager::ClaimAchievement(const AchievementRef& dataToClaim,
                                           const std::function<void(const AchievementRef&)>& onSuccess,
                                           const std::function<void(const std::string&)>& onFailed) {
  const auto fail = [&](const char* reason) {
    if (onFailed) onFailed(reason);
  };
  // The claim of a record that is not in the list could not be saved.
  if (std::ranges::count(GetAllAchievementsData(), dataToClaim) == 0) return fail("Achievement not found");
  if (dataToClaim->claimed) return fail("Achievement already claimed");
  if (dataToClaim->locked) return fail("Achievement is not unlocked yet");

  // Marked and saved before onSuccess lets the caller credit the rewards. If the game stops in
  // between, the rewards cannot be claimed a second time, and a repeated claim from within the
  // callback is refused.
  dataToClaim->claimed = true;
  _json.erase(dataToClaim.get());
  StoreAchievementData();
  if (onSuccess) onSuccess(dataToClaim);
}

// Does not save, unlike the version for a list. The record reaches the file with the next save for
// another reason.
void AchievementsManager::AddNewAchievementData(AchievementData achievement) {
  AddAchievementDataOnce(std::move(achievement));
  Regroup();
  InformAchievementListIsUpdated();
}

void AchievementsManager::AddNewAchievementData(std::vector<AchievementData> dataFromServer) {
  PrintLog::Log("Data obtained from server: ");
  PrintLog::Warning(":Loading data from server");
  // An empty download changes nothing, so listeners are not called and the file is not written.
  if (dataFromServer.empty()) return;
  for (auto& achievement : dataFromServer) AddAchievementDataOnce(std::move(achievement));
  Regroup();
  InformAchievementListIsUpdated();
  StoreAchievementData();
}

void AchievementsManager::RemoveAchievementData(const std::string& achievementIdentifier) {
  // An unknown identifier ends here without an event. A removal is not saved by itself either.
  if (!_achievementList.Remove(achievementIdentifier)) return;
  Regroup();
  InformAchievementListIsUpdated();
}

void AchievementsManager::AddAchievementDataOnce(AchievementData achievement) {
  if (achievement.item.identifier.empty())
    return PrintLog::Warning("Achievement data's identifier trying to add is null or empty");
  // Done before the merge, so a record never enters the list with unresolved rewards.
  RewardItemList::Get().Resolve(achievement.rewards);
  _achievementList.AddOnce(std::move(achievement));
}

void AchievementsManager::Regroup() {
  _achievementCategoryList = GroupByCategory(GetAllAchievementsData());
  // The cache is keyed by address. A record replaced in place keeps its address but not its
  // content, and the address of a removed one may be used again, so old texts must not survive.
  _json.clear();
}

void AchievementsManager::InformAchievementListIsUpdated() {
  PrintLog::Log("Informing achievement obtained");
  OnAchievementListUpdated.Raise(GetAllAchievementsData());
}

void AchievementsManager::StoreAchievementData() {
  PrintLog::Log("Trying to save achievement");
  std::string text = R"({"Items":[)";
  for (const AchievementRef& record : GetAllAchievementsData()) {
    // An empty entry means not written yet or dropped after a change. With one changed record out
    // of 200, only that one is turned into JSON again.
    std::string& json = _json[record.get()];
    if (json.empty()) json = Json::Write(*record);
    // Only before the first record does the text end in the opening bracket, so commas fall
    // between records and an empty list stays valid JSON.
    if (text.back() != '[') text += ',';
    text += json;
  }
  FileCRUD::SaveToFile(std::move(text) + "]}", KEY_Achievement_Data_Store);
  PrintLog::Log("Saved");
}
