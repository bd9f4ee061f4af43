/*
 * Runs the morvath_drive program and checks what can be seen from outside: its exit code, its log,
 * its reply to each command line and the files that it leaves behind. Tests of the arguments start
 * a ChildProcess of their own, while the others go through the fixture's Start, Quit and Kill. One
 * run hands its state to the next through the data folder, so a test that looks at stored values
 * ends the first run before it starts the second. WithData and the writes to dataDir prepare that
 * folder while no app has it open.
 */
#include <gmock/gmock.h>

#include "support/app/FlowTest.h"

namespace {

using testing::HasSubstr;
using DriverTest = FlowTest;

// First a sentence that says what happened, then, on a line of its own, what it happened to, as it was given.
TEST_F(DriverTest, ABadStartSaysWhatHappenedAndThenNamesTheCause) {
  const TempDir files;
  files.Write("unknown.json", R"({"ads": {"kye": ""}})");
  files.Write("type.json", R"({"showLogs": "yes"})");
  files.Write("cut.json", R"({"showLogs": )");
  // This app stays up through the whole loop, because the last case needs a data folder that is in
  // use.
  Start();

  struct Case {
    std::vector<std::string> arguments;
    // The first is a part of the log's first line, the second is the whole of its last line.
    std::string happened, detail;
  };
  // The sizes lie one pixel outside a limit where they can: 479 and 269 are just too small, 8193
  // is just too large. An option with a bad value is named as it was typed, "--seed=1x", but one
  // without a value is named alone, so "--seed=" gives "--seed".
  const Case cases[] = {
      {{"--colour", "red"}, "an option that it does not know", "--colour"},
      {{"--seed"}, "without its value", "--seed"},
      {{"--seed", "1x"}, "a whole number", "--seed 1x"},
      {{"--size", "0x720"}, "like 1280x720", "--size 0x720"},
      {{"--size", "100x100"}, "from 480x270 to 8192x8192 pixels", "--size 100x100"},
      {{"--size=479x270"}, "from 480x270 to 8192x8192 pixels", "--size=479x270"},
      {{"--size", "480x269"}, "from 480x270 to 8192x8192 pixels", "--size 480x269"},
      {{"--size=8193x4608"}, "from 480x270 to 8192x8192 pixels", "--size=8193x4608"},
      {{"--seed=1x"}, "a whole number", "--seed=1x"},
      {{"--seed="}, "without its value", "--seed"},
      {{"--colour=red"}, "an option that it does not know", "--colour"},
      {{"--clock", "2027-02-30T10:00:00"}, "like 2027-03-01T10:00:00", "--clock 2027-02-30T10:00:00"},
      {{"--settings", files.PathOf("missing.json")},
       "cannot read its settings file",
       files.PathOf("missing.json") + ": No such file or directory"},
      {{"--settings", files.Path()}, "cannot read its settings file", files.Path() + ": Is a directory"},
      {{"--settings", files.PathOf("cut.json")}, "not a JSON object", files.PathOf("cut.json")},
      {{"--settings", files.PathOf("unknown.json")}, R"(the key "ads.kye")", files.PathOf("unknown.json")},
      {{"--settings", files.PathOf("type.json")},
       R"("showLogs" in the settings file must be true or false)",
       files.PathOf("type.json")},
      {{"--data-dir", files.PathOf("cut.json/below")},
       "cannot write to its data folder (Not a directory)",
       files.PathOf("cut.json/below")},
      {{"--data-dir", dataDir.Path()}, "Morvath is already running.", dataDir.Path()},
  };
  // The copy is needed, as the next line changes the arguments and the cases are const.
  for (auto [arguments, happened, detail] : cases) {
    // This folder goes in front, so in the two cases that name their own folder the later option
    // has to win.
    arguments.insert(arguments.begin(), {"--data-dir", files.PathOf("data")});
    ChildProcess child("morvath_drive", arguments);
    EXPECT_EQ(child.Finish(), 1) << detail;
    // The pattern must match the whole log, so a third line, or a first line without its full
    // stop, fails.
    EXPECT_THAT(child.Log(), testing::MatchesRegex("error: [A-Z][^\n]*[.]\n[^\n]+\n")) << child.Log();
    EXPECT_THAT(child.Log(), HasSubstr(happened));
    // The full stop and the line break in front pin the detail to a whole line: "--seed" does not
    // pass for a line that reads "--size --seed".
    EXPECT_THAT(child.Log(), testing::EndsWith(".\n" + detail + "\n")) << child.Log();
  }
}

// Each option with a value also takes it after an equals sign, as GNU programs do.
TEST_F(DriverTest, OptionsTakeTheirValuesAfterAnEqualsSignToo) {
  const TempDir files;
  files.Write("settings.json", "{}");
  ChildProcess child("morvath_drive",
                     {"--data-dir=" + files.PathOf("data"), "--settings=" + files.PathOf("settings.json"),
                      "--size=480x270", "--seed=3", "--clock=2027-03-01T10:00:00"});
  EXPECT_EQ(child.Exchange("wait 1"), "{}") << child.Log();
  EXPECT_EQ(child.Exchange("shot " + files.PathOf("shot.png")), "{}");
  // The width and the height of the picture's header, big-endian.
  const std::string png = files.Read("shot.png");
  // A PNG file starts with 8 bytes of signature, then 4 of length and 4 of chunk type, so the
  // width is at 16 and the height at 20, which ends at byte 24.
  ASSERT_GE(png.size(), 24u);
  // Reads the lower two of a side's four bytes, enough up to 65535: 480 is 1 and 224, and 1 * 256
  // + 224 gives it back. Without the casts a byte such as 224 could count as negative.
  const auto side = [&](int at) {
    return static_cast<unsigned char>(png[at + 2]) << 8 | static_cast<unsigned char>(png[at + 3]);
  };
  EXPECT_EQ(side(16), 480);
  EXPECT_EQ(side(20), 270);
  EXPECT_TRUE(files.Has("data/preferences.db"));
  EXPECT_EQ(child.Finish(), 0) << child.Log();
}

// SQLite alone would take no path of 512 bytes or more. A folder that the system refuses, or one that leaves
// no room for the game's files within the system's limit, stops the start with the system's reason.
TEST_F(DriverTest, ADataFolderOfAnyLengthThatTheSystemTakesKeepsTheGame) {
  const TempDir files;
  struct Case {
    std::string folder;
    std::string refusal;  // Empty where the game plays.
  };
  // Linux allows a path 4096 bytes with its closing null, and a single name usually 255. So 3999
  // would do for the folder itself but not for the files in it, while 4097 is too long by itself.
  const Case cases[] = {
      {files.PathOfLength(1000), ""},
      {files.PathOfLength(3998), ""},
      {files.PathOf(std::string(256, 'n')), "File name too long"},
      {files.PathOfLength(3999), "File name too long"},
      {files.PathOfLength(4097), "File name too long"},
  };
  for (const auto& [folder, refusal] : cases) {
    SCOPED_TRACE(folder.size());
    if (refusal.empty()) {
      dataFolder = folder;
      Start();
      Tap("AcceptAndContinueButton");
      WaitForScene("Main_Menu_template");
      Quit();
      // The second start has to find what the first one stored: it reaches the menu without a tap
      // on the privacy screen, and the session count goes from 1 to 2.
      Start();
      WaitForScene("Main_Menu_template", 3);
      EXPECT_EQ(PrefInt("session_count"), 2);
      EXPECT_THAT(PrefString("PrivacyPolicyAccepted20240709"), HasSubstr(R"("isAccepted":true)"));
      Quit();
    } else {
      ChildProcess child("morvath_drive", {"--data-dir", folder});
      EXPECT_EQ(child.Finish(), 1);
      EXPECT_THAT(child.Log(), testing::EndsWith("(" + refusal + ").\n" + folder + "\n")) << child.Log();
    }
  }
}

TEST_F(DriverTest, ALineThatIsNotUnderstoodGetsAnErrorAndTheAppGoesOn) {
  Start();
  for (const char* line :
       {"", "jump", "\xff", "wait", "wait -1", "wait nan", "wait 1e99", "tap 1", "tap 1 2 3", "drag 1 2 3 x",
        "focus", "online maybe", "clock", "shot", "shot /", "state now"})
    EXPECT_THAT(Exchange(line), testing::StartsWith(R"({"error":)")) << line;
  // The limits differ by command: "wait" refuses -1 and 1e99, while "clock" takes 1e12 in either
  // direction. A byte that is not UTF-8 is refused as a command but taken as typed text.
  for (const char* line : {"clock -1e12", "wait 0", "clock 1e12", "tap -5 9999", "type \xff", "online off"})
    EXPECT_EQ(Exchange(line), "{}") << line;
  EXPECT_EQ(Scene(), "Splash_template");
}

TEST_F(DriverTest, PreferencesKeepTheirTypesThroughAKillAndADamagedStoreIsNoObstacle) {
  WithData([] {
    Prefs::SetInt("a", 3);
    Prefs::SetFloat("b", 0.1f);
    Prefs::SetString("c", "3");
  });
  Start();
  // A kill leaves no time to save on the way out, so the values must already be on disk.
  Kill();
  Start();
  // The quotes tell the number 3 from the string "3", and the float must come back as 0.1 without
  // the digits that a double would add.
  EXPECT_THAT(Exchange("prefs"), HasSubstr(R"("a":3,"b":0.1,"c":"3")"));
  Quit();

  // Written between two runs, when no app has the store open.
  dataDir.Write("preferences.db", "damaged");
  Start();
  // The damaged store counts as empty, so the key reads as 0, and the old bytes are kept under
  // another name.
  EXPECT_EQ(PrefInt("a"), 0);
  EXPECT_EQ(dataDir.Read("preferences.db.damaged"), "damaged");
}

// Plays blindly, so that it reaches as far as the screens lead.
TEST(DriverReplayTest, TheSameSeedClockAndCommandsGiveTheSameStateAndPicture) {
  // Each run gets a new folder, so the second cannot inherit anything from the first. The taps go
  // down one column from 360 to 680, nine in all, and value() throws if the app stops answering.
  const auto play = [] {
    const TempDir dir;
    ChildProcess app("morvath_drive",
                     {"--data-dir", dir.PathOf("data"), "--seed", "7", "--clock", "2027-03-01T10:00:00"});
    std::string transcript;
    for (int y = 360; y < 720; y += 40) {
      app.Exchange("wait 2");
      app.Exchange("tap 640 " + std::to_string(y));
      transcript += app.Exchange("state").value() + app.Exchange("prefs").value();
    }
    app.Exchange("shot " + dir.PathOf("shot.png"));
    return std::pair(transcript, dir.Read("shot.png"));
  };
  const auto first = play(), second = play();
  // Two runs that both recorded nothing would be equal too, so the transcript and the picture must
  // first have content.
  EXPECT_THAT(first.first, HasSubstr("\"text\""));
  EXPECT_EQ(first.first, second.first);
  EXPECT_FALSE(first.second.empty());
  EXPECT_TRUE(first.second == second.second) << "the pictures differ";
}

}  // namespace
