/*
 * Starts the app with a partial settings file and checks that the keys it names change while an
 * unnamed link keeps its default.
 */
#include "core/Settings.h"
#include "support/app/AppTest.h"

namespace {

using SettingsLoaderTest = AppTest;

TEST_F(SettingsLoaderTest, AFileOverridesOnlyTheKeysThatItNames) {
  settings = R"({"showLogs": true, "links": {"store": "http://localhost/store"}})";
  Start();
  EXPECT_TRUE(Settings::Get().showLogs);
  EXPECT_EQ(Settings::Get().links.store, "http://localhost/store");
  EXPECT_EQ(Settings::Get().links.privacy, "pages/privacy.html");
}

}  // namespace
