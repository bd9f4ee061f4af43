/*
 * Checks that the developer panels get built only in test mode, then opens three of them by their
 * buttons and tries the controls inside.
 */
#include "ui/developer/DeveloperPanels.h"

#include "core/Settings.h"
#include "platform/VirtualDevice.h"
#include "support/EngineTest.h"
#include "ui/audio/MainAudioManager.h"

namespace {

using DeveloperPanelsTest = EngineTest;

TEST_F(DeveloperPanelsTest, ExistOnlyInTestModeAndWork) {
  AttachAudioServices(Root());
  BuildDeveloperPanels(Root());
  EXPECT_TRUE(Root().Children().empty());
  Settings::Get().testMode = true;
  BuildDeveloperPanels(Root());
  const auto open = [&](const char* button) {
    if (CanTap("CloseButton")) Tap("CloseButton");
    Wait(0.5);
    Tap(button);
    Wait(0.5);
    // Forgets the sounds and vibrations of the taps that opened the panel.
    VirtualDevice::Observed() = {};
  };

  open("OpenAudioSlider");
  Tap(*Root().Find("Blast")->Find("PlayButton"));
  EXPECT_EQ(VirtualDevice::Observed().sounds, std::vector<std::string>{"blast"});

  open("ToggleHapticEffectPanelBtn");
  // Choosing an effect already plays it once, hence two vibrations in all.
  Tap("HeavyImpact");
  Tap("PlayHapticEffectBtn");
  EXPECT_EQ(VirtualDevice::Observed().vibrations, (std::vector<float>{1, 1}));

  open("BtnCustomCardToggle");
  // Going below the lowest card wraps round to the king.
  Tap("BtnNumMinus");
  EXPECT_EQ(Text("TxtCardNum"), "K");
  Tap("BtnNumPlus");
  EXPECT_EQ(Text("TxtCardNum"), "1");
}

}  // namespace
