// The achievement list that the server sends: fetched by the game's download once the policy is accepted,
// merged into the player's list, stored with the progress, and read back record by record at the next start.
// What the list holds of each downloaded record is worked out from the input itself.
#include <set>

#include "core/remote/RemoteConfigHelper.h"
#include "core/state/PrivacyPolicy.h"
#include "core/storage/Json.h"
#include "engine/Engine.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/Input.h"
#include "fuzz/Rules.h"
#include "platform/Platform.h"
#include "platform/Prefs.h"
#include "player/achievements/AchievementDataHandler.h"
#include "player/achievements/AchievementList.h"
#include "player/achievements/Achievements.h"
#include "player/achievements/AchievementsManager.h"

namespace {

using Fuzz::Field;
using Fuzz::FieldOr;
using Fuzz::Input;
using Fuzz::Require;

// What a download sets of a record: the progress and the claim stay the player's.
Input Given(Input record) {
  if (!record.is_object()) return record;
  record.erase("locked");
  record.erase("claimed");
  if (record.contains("unlockCondition") && record["unlockCondition"].is_object())
    record["unlockCondition"].erase("valueObtained");
  return record;
}

std::pair<std::string, int> GoalOf(const Input& record) {
  const Input& goal = Field(record, "unlockCondition");
  return {FieldOr<std::string>(goal, "identifier"), FieldOr(goal, "valueToUnlock", 0)};
}

// Each downloaded record with an identifier is in the list with every field it gives, unless a later one has
// its goal, another record holds its name, or the list is full.
void RequireDownloaded(const Input& downloaded, const AchievementRefs& list) {
  std::vector<Input> held;
  for (const auto& record : list) held.push_back(Fuzz::ParseInput(Json::Write(*record)));
  for (auto record = downloaded.begin(); record != downloaded.end(); ++record) {
    if (FieldOr<std::string>(Field(*record, "item"), "identifier").empty()) continue;
    const auto goal = GoalOf(*record);
    const bool isGoal = !goal.first.empty() && goal.second != 0;
    const bool replaced =
        isGoal && std::any_of(std::next(record), downloaded.end(), [&](const Input& later) {
          return GoalOf(later) == goal && !FieldOr<std::string>(Field(later, "item"), "identifier").empty();
        });
    const auto name = FieldOr<std::string>(*record, "achievementName");
    const bool nameTaken = !name.empty() && std::ranges::any_of(list, [&](const AchievementRef& other) {
      return other->achievementName == name &&
             std::pair(other->unlockCondition.identifier, other->unlockCondition.valueToUnlock) != goal;
    });
    const bool refused = nameTaken || list.size() >= AchievementList::kMaxRecords;
    const bool kept =
        std::ranges::any_of(held, [&](const Input& taken) { return Fuzz::Agrees(Given(*record), taken); });
    Require(kept || replaced || refused, "a downloaded record is not in the list as it came");
  }
}

std::vector<std::string> Written(const AchievementRefs& records) {
  std::vector<std::string> texts;
  for (const auto& record : records) texts.push_back(Json::Write(*record));
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  Engine::Get().DefineScene("Download", [](Node& root) { root.Attach<AchievementDataHandler>(); });
  Engine::Get().DefineScene("Empty", [](Node&) {});
  Prefs::SetInt("reset", 0);                 // A returning player's.
  PrivacyPolicy::IsPrivacyPolicyAccepted();  // Names the version that the acceptance is for.
  PrivacyPolicy::AcceptPrivacyPolicy(true);
  Achievements::Forget();
  auto& server = Fuzz::Server();
  server.Serve("/achievements", std::string(reinterpret_cast<const char*>(data), size));
  RemoteConfigHelper::AchievementsUrl = server.Url("/achievements");

  bool merged = false;
  auto merging =
      Achievements::OnAchievementListUpdated.Subscribe([&](const AchievementRefs&) { merged = true; });
  Engine::Get().LoadScene("Download");
  for (int frame = 0; server.Requests().empty() && frame < 10; ++frame) Fuzz::Frames(1);
  Fuzz::Frames(2);  // A request answers within the frame that sends it.
  merging.Leave();
  Require(server.Requests().size() == 1, "the list was not asked for once");
  if (!merged) {  // Not a list: nothing of it may have been stored.
    Require(!Prefs::HasKey(AchievementsManager::KEY_Achievement_Data_Store), "what is no list was stored");
    Engine::Get().LoadScene("Empty");
    Fuzz::Frames(1);
    Fuzz::EndInput();
    return 0;
  }
  RequireDownloaded(Fuzz::ParseInput(std::string_view(reinterpret_cast<const char*>(data), size)),
                    Achievements::GetAllAchievementsData());
  std::set<std::string> categories;
  for (const auto& record : Achievements::GetAllAchievementsData())
    categories.insert(record->unlockCondition.identifier);
  for (const auto& category : categories) Achievements::CheckIfAchievementMet(category, 1'000'000, "classic");
  // A claim of the first record that awaits one.
  const auto& all = Achievements::GetAllAchievementsData();
  const auto awaiting = std::ranges::find_if(all, [](const auto& record) { return record->AwaitsClaim(); });
  if (awaiting != all.end()) {
    Achievements::Claim(*awaiting);
    Require((*awaiting)->claimed, "a claim did not take");
  }
  const auto kept = Written(all);
  Engine::Get().LoadScene("Empty");
  Fuzz::Frames(1);

  AchievementsManager nextStart;
  nextStart.Init(false);
  Require(Written(nextStart.GetAllAchievementsData()) == kept, "a record did not read back, field by field");
  Achievements::Forget();
  Fuzz::EndInput();
  return 0;
}
