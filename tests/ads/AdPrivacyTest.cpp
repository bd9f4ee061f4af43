/*
 * Tests the ad privacy button on the full ad services, and the region check on a plain scene with
 * a local server giving the answers. Each region answer is tried after a restart, so that what an
 * earlier start has stored carries over to the next.
 */
#include "ads/AdsTest.h"
#include "ads/privacy/ApplovinAdPrivacySetting.h"
#include "ads/privacy/EUValidator.h"
#include "core/Settings.h"
#include "platform/Prefs.h"
#include "support/LoopbackServer.h"
#include "ui/dialogue/MessagePanelsHandler.h"

namespace {

using AdPrivacyTest = AdsTest;

TEST_F(AdPrivacyTest, TheButtonOpensTheFormOrSaysWhyNot) {
  BuildMessagePanels(Root());
  auto& setting = BuildAdPrivacyButton(Root().Add("Holder", {}, {240, 64}));
  Frames(1);
  EXPECT_FALSE(Has("BtnAdPrivacy"));
  StartAds();

  Tap("BtnAdPrivacy");
  Wait(0.5);
  Tap("ConsentAllow");
  Wait(0.5);
  EXPECT_TRUE(network.Sdk().HasConsent());
  EXPECT_FALSE(ShowsText("Privacy Setting"));

  VirtualDevice::SetOnline(false);
  Tap("BtnAdPrivacy");
  Wait(0.5);
  EXPECT_TRUE(ShowsText("Failed to get ad privacy setting"));

  network.Sdk().inGdprRegion = false;
  setting.RefreshUI();
  EXPECT_FALSE(Has("BtnAdPrivacy"));
}

using RegionCheckTest = EngineTest;

TEST_F(RegionCheckTest, AsksAtEachStartUntilItHasAnAnswer) {
  LoopbackServer server;
  Settings::Get().regionCheckUrl = server.Url("/getconfig/pubvendors");
  const auto isInEuAfter = [&](LoopbackServer::Reply reply) {
    server.Route("/getconfig/pubvendors", reply);
    // The reply is in place before the restart, so the new validator cannot meet the previous one.
    Restart();
    auto& validator = Root().Attach<EUValidator>();
    Wait(1);
    return validator.IsInEu;
  };
  const std::string outside = R"({"is_request_in_eea_or_unknown":  false})";

  // The body says outside, but with status 500 it does not count. Nothing is stored either, so the
  // next start asks again.
  EXPECT_TRUE(isInEuAfter({outside, 500}));
  EXPECT_TRUE(isInEuAfter({"{}"}));
  EXPECT_FALSE(Prefs::HasKey("eu_key"));

  EXPECT_FALSE(isInEuAfter({outside}));
  // The server would now say inside, but the stored answer wins without a request: four starts,
  // three requests.
  EXPECT_FALSE(isInEuAfter({R"({"is_request_in_eea_or_unknown":true})"}));
  EXPECT_EQ(server.Requests().size(), 3);
}

TEST(RegionAnswerTest, AnythingButFalseCountsAsInside) {
  // Some of these leave the JSON unclosed, and the last is a string rather than the literal false.
  for (const std::string rest : {"true}", "", " null", "\"false\""})
    EXPECT_EQ(EUValidator::ReadAnswer("{\"is_request_in_eea_or_unknown\":" + rest), true) << rest;
}

}  // namespace
