/*
 * Runs the core services together, as attached to a scene root, and checks what leaves them:
 * journal lines, registration requests, topic subscriptions and status events. Consent is the
 * common gate, so most tests accept the privacy policy first and others show what is held back
 * without it. Each launch restarts the engine and attaches the services again, while stored
 * preferences carry over.
 */
#include "core/CoreServices.h"
#include "core/Recorder.h"
#include "core/analytics/AnalyticsController.h"
#include "core/analytics/AnalyticsData.h"
#include "core/analytics/CrashLog.h"
#include "core/analytics/FirebaseController.h"
#include "core/log/PrintLog.h"
#include "core/push/ToggleNotification.h"
#include "core/state/PrivacyPolicy.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using enum NotificationType_Enum;

struct Services : EngineTest {
  Services() { Launch(); }

  void Launch() {
    Restart();
    AttachCoreServices(Root());
    Frames(1);
  }
  void Accept() {
    PrivacyPolicy::AcceptPrivacyPolicy();
    // Gives the services frames in which to react to the acceptance.
    Frames(2);
  }
  // Looked up at each use, because a launch attaches a new manager.
  static FCMManager& Push() { return *FCMManager::GetInstance(); }

  LoopbackServer server;
};

TEST_F(Services, AnalyticsAreRecordedOnceAndOnlyAfterConsent) {
  // Nothing may be written before consent, and the expected journal below shows that these two
  // aren't added afterwards either.
  ReportsLog::AnalyticsLog("EARLY");
  AnalyticsController::LogCrash("early");
  EXPECT_FALSE(dataDir.Has(AppServices::kJournalFile));

  Launch();
  Accept();
  AnalyticsData::ReportAnalyticsForFreeRewardsAdBtn(2);
  // Takes no source: it reuses the one named by the attempt just before, so both entries end in
  // FREE_RWD_2.
  AnalyticsData::ReportAnalyticsForRewardAdSuccessFrom();
  ReportsLog::AnalyticsLog("CITY_ENTERED", "bet", 500);
  ReportsLog::CrashExceptionLog("unheard");
  // The line break is escaped, which keeps the journal at one record per line.
  AnalyticsController::LogCustomCrashEvent(std::runtime_error("two\nlines"));
  FirebaseController::SendAdImpression({"p", "n", "u", "f", 0.25});

  std::vector<std::string> lines;
  std::istringstream journal(dataDir.Read(AppServices::kJournalFile));
  // Compares from after the first comma, so the leading field of a record plays no part.
  for (std::string line; std::getline(journal, line);) lines.push_back(line.substr(line.find(',') + 1));
  EXPECT_THAT(lines, ElementsAre(R"("event":"RWD_AD_ATMPT_FROM_FREE_RWD_2"})",
                                 R"("event":"RWD_AD_VIEW_FROM_FREE_RWD_2"})",
                                 R"("event":"city_entered","parameters":{"bet":"500"}})",
                                 R"("error":"Our-handled two\u000alines"})",
                                 HasSubstr(R"("ad_format":"f","value":0.25,"currency":"USD"}})")));
}

TEST_F(Services, AClickLeavesABreadcrumb) {
  Recorder crumbs(ReportsLog::OnCrashLog);
  auto& node = Root().Add("Play", {}, {100, 100});
  node.Attach<Button>();
  // A blank name falls back to that of the node, here Play.
  node.Attach<CrashLog>().Name = "  ";
  Frames(1);
  Tap(node);
  EXPECT_THAT(crumbs.seen, ElementsAre("Clicked_ Play"));
}

TEST_F(Services, TheTokenIsRegisteredOnceInItsExactForm) {
  Accept();
  Recorder log(PrintLog::OnLogMessage);
  // The first registration fails, so the token must not count as registered yet.
  server.Route("/v1/register", {.status = 500});
  Push().SetNotificationData({server.Url("/v1"), "/register", "sesame"});
  Push().InitFCM();
  Wait(2);
  const auto token = Prefs::GetString("firebase_token_message");
  ASSERT_FALSE(token.empty());

  server.Serve("/v1/register", "ok");
  // The first token repeats the failed attempt. The second is already registered and the empty one
  // is no token, so neither sends anything; the last is new.
  for (const std::string& next : {token, token, std::string(), std::string("a&b=c")}) {
    Push().OnTokenReceived(next);
    Wait(2);
  }
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);  // The failure, its repetition and the new token.
  const auto& last = requests.back();
  EXPECT_EQ(last.method, "POST");
  EXPECT_EQ(last.headers.at("api-key"), "sesame");
  EXPECT_EQ(last.headers.at("content-type"), "application/x-www-form-urlencoded");
  // The token is percent-encoded, or its & and = would read as further form fields.
  EXPECT_EQ(last.body, "deviceToken=a%26b%3Dc&userIdentifier=" + Device::Identifier() + "&ipAddress=0.0.0.0");
  EXPECT_THAT(log.seen, testing::Each(Not(testing::AnyOf(HasSubstr("sesame"), HasSubstr(token)))));
}

TEST_F(Services, AnUnsafeRegistrationIsNotSent) {
  Recorder log(PrintLog::OnLogMessage);
  for (const auto& data :
       std::vector<NotificationData>{{}, {"file://", "/dev/null"}, {server.Url(), "/r", "sesame\r\nX: y"}}) {
    Push().SetNotificationData(data);
    Push().OnTokenReceived("token");
    Wait(1);
  }
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_THAT(log.seen, testing::Each(Not(HasSubstr("sesame"))));
}

TEST_F(Services, TopicsFollowThePlayersChoiceAtTheFirstSetUpOnly) {
  Accept();
  // Chosen before the set-up, so InitFCM() has to leave this topic out.
  Push().EnableNotification(false, offer);
  Push().InitFCM();
  EXPECT_TRUE(Push().NotificationChangeInProgress());
  Frames(2);
  EXPECT_TRUE(AppServices::IsSubscribed("alert"));
  EXPECT_FALSE(AppServices::IsSubscribed("offer"));

  Launch();
  Push().InitFCM();
  // The topics were settled at the first start, so nothing is requested again.
  EXPECT_FALSE(Push().NotificationChangeInProgress());
  EXPECT_FALSE(Push().IsNotificationOn(offer));
}

TEST_F(Services, ARefusedTopicRequestIsNeitherStoredNorAnnounced) {
  Recorder changes(Push().OnNotificationStatusChanged);
  // Without consent the topic requests are refused.
  Push().InitFCM();
  Push().UnSubscribeToAll();
  Frames(2);
  EXPECT_THAT(changes.seen, IsEmpty());
  EXPECT_FALSE(Prefs::HasKey("notification_subscriptionalert"));
  // A refusal must still end the change in progress.
  EXPECT_FALSE(Push().NotificationChangeInProgress());
}

TEST_F(Services, AToggleTakesEffectWhenItIsHidden) {
  Accept();
  Push().InitFCM();
  auto& node = Root().Add("Toggle", {}, {100, 100});
  auto& icon = node.Attach<Image>();
  node.Attach<ToggleNotification>(alert, node.Attach<Button>(), icon, "🔔", "🔕");
  Frames(2);
  // Attached after the set-up has settled, so it hears the toggle's changes alone.
  Recorder changes(Push().OnNotificationStatusChanged);
  // Two taps cancel out and hiding the toggle then changes nothing; a single tap flips the choice,
  // which is applied on hiding.
  for (int taps : {2, 1}) {
    node.SetActive(true);
    while (taps--) Tap(node);
    EXPECT_THAT(changes.seen, IsEmpty());
    node.SetActive(false);
    Frames(2);
  }
  EXPECT_EQ(icon.GetSprite(), "🔕");
  EXPECT_THAT(changes.seen, ElementsAre("false"));
}

}  // namespace
