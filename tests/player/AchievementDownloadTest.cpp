/*
 * Drives the achievement download against a loopback server that serves a list with one extra
 * goal. Each test accepts the privacy policy and announces addresses in its own order, then looks
 * at the outcome from two sides: the requests the server recorded, and whether the goal named
 * served has joined the achievement list. The cases cover waiting for acceptance, trying again
 * after a failed request, and stopping after unusable content.
 */
#include "AchievementFixtures.h"
#include "core/Recorder.h"
#include "core/log/ReportsLog.h"
#include "core/remote/RemoteConfigHelper.h"
#include "core/state/PrivacyPolicy.h"
#include "core/storage/Json.h"
#include "player/achievements/AchievementDataHandler.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

class AchievementDownloadTest : public EngineTest {
 protected:
  AchievementDownloadTest() {
    Root().Attach<AchievementDataHandler>();
    server.Serve("/list", list);
    Frames(1);
  }
  void Accept() {
    PrivacyPolicy::IsPrivacyPolicyAccepted();
    PrivacyPolicy::AcceptPrivacyPolicy();
    Frames(5);
  }
  // Raises the update twice per address, so the request counts also show that a repeated trigger
  // starts no second request.
  void Announce(const std::string& address) {
    RemoteConfigHelper::AchievementsUrl = address;
    RemoteConfigHelper::ActionConfigDataUpdated.Raise();
    RemoteConfigHelper::ActionConfigDataUpdated.Raise();
    Frames(5);
  }
  static bool IsMerged() { return Named(Achievements::GetAllAchievementsData(), "served") != nullptr; }

  const std::string list = Json::Write(std::vector{Goal("served", "games_won", 10)});
  LoopbackServer server;
};

TEST_F(AchievementDownloadTest, WaitsForAcceptanceAndMergesOnce) {
  // Reported before the download, so the merged goal on the same statistic has to start at 7 of
  // 10.
  Achievements::CheckIfAchievementMet("games_won", 7);
  Announce(server.Url("/list"));
  EXPECT_THAT(server.Requests(), IsEmpty());

  Accept();
  ASSERT_TRUE(IsMerged());
  EXPECT_EQ(Named(Achievements::GetAllAchievementsData(), "served")->unlockCondition.valueObtained, 7);
  EXPECT_THAT(dataDir.Read("KEY_store_achievement_data.txt"), HasSubstr("Do served"));
  Announce(server.Url("/list"));
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "GET");
}

TEST_F(AchievementDownloadTest, AFailedRequestChangesNothingAndTheNextTriggerTriesAgain) {
  // Started and then stopped, this server leaves an address where nothing answers.
  LoopbackServer gone;
  gone.Stop();
  server.Route("/cut", {.body = list, .cutShort = true});
  server.Route("/stalls", {.body = list, .delaySeconds = 60});
  server.Route("/broken", {.body = list, .status = 500});
  dataDir.Write("local.json", list);
  Accept();
  for (const std::string& address : {gone.Url("/list"), server.Url("/cut"), server.Url("/broken"),
                                     server.Url("/stalls"), "file://" + dataDir.PathOf("local.json")}) {
    Announce(address);
    EXPECT_FALSE(IsMerged()) << address;
  }
  EXPECT_EQ(server.Requests().size(), 3u);

  Announce(server.Url("/list"));
  EXPECT_TRUE(IsMerged());
}

TEST_F(AchievementDownloadTest, NonsenseIsReportedAndEndsTheDownloadsOfThisRun) {
  std::vector<std::string> reports;
  Subscription crashes =
      ReportsLog::OnCrashException.Subscribe([&](const std::exception& e) { reports.push_back(e.what()); });
  const std::size_t shipped = Achievements::GetAllAchievementsData().size();
  // Well-formed JSON, but rewards is a number where a list belongs.
  server.Serve("/nonsense", R"([{"achievementName":"x","rewards":7}])");
  Accept();
  Announce(server.Url("/nonsense"));
  // A good address after the bad one; the single request counted below shows that it is not
  // fetched.
  Announce(server.Url("/list"));
  crashes.Leave();

  EXPECT_THAT(reports, ElementsAre(HasSubstr("Failed to parse the achievement data remote file: ")));
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(Achievements::GetAllAchievementsData().size(), shipped);
}

}  // namespace
