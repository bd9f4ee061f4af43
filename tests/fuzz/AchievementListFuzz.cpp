// The achievement list that the server sends: fetched by the game's download once the policy is accepted,
// merged into the player's list, stored with the progress, and read back record by record at the next start.
#include <set>

#include "core/remote/RemoteConfigHelper.h"
#include "core/state/PrivacyPolicy.h"
#include "core/storage/Json.h"
#include "engine/Engine.h"
#include "fuzz/FuzzHost.h"
#include "platform/Platform.h"
#include "platform/Prefs.h"
#include "player/achievements/AchievementDataHandler.h"
#include "player/achievements/Achievements.h"
#include "player/achievements/AchievementsManager.h"

namespace {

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
  if (server.Requests().size() != 1) std::abort();
  if (!merged) {  // Not a list: nothing of it may have been stored.
    if (Prefs::HasKey(AchievementsManager::KEY_Achievement_Data_Store)) std::abort();
    Engine::Get().LoadScene("Empty");
    Fuzz::Frames(1);
    Fuzz::EndInput();
    return 0;
  }
  std::set<std::string> categories;
  for (const auto& record : Achievements::GetAllAchievementsData())
    categories.insert(record->unlockCondition.identifier);
  for (const auto& category : categories) Achievements::CheckIfAchievementMet(category, 1'000'000, "classic");
  const auto kept = Written(Achievements::GetAllAchievementsData());
  Engine::Get().LoadScene("Empty");
  Fuzz::Frames(1);

  AchievementsManager nextStart;
  nextStart.Init(false);
  if (Written(nextStart.GetAllAchievementsData()) != kept) std::abort();  // Every record, field by field.
  Achievements::Forget();
  Fuzz::EndInput();
  return 0;
}
