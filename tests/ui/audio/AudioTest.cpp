/*
 * Checks the sound, music and vibration services through the switches that a player taps and the
 * record that the virtual device keeps. The fixture builds the services and three switch rows in a
 * running engine. Taking the sounds or vibrations empties their record, so an expectation covers
 * only what came after the last taking.
 */
#include "platform/Audio.h"

#include "platform/Prefs.h"
#include "platform/VirtualDevice.h"
#include "support/EngineTest.h"
#include "ui/audio/AudioToggles.h"
#include "ui/audio/ClickSoundScript.h"
#include "ui/audio/HapticFeedbackController.h"
#include "ui/audio/MainAudioManager.h"
#include "ui/effects/ParticleCallback.h"
#include "ui/theme/Kit.h"

namespace {

using Clips = std::vector<std::string>;

class AudioTest : public EngineTest {
 protected:
  AudioTest() { Launch(); }

  // Also called after Restart, to build the same services and rows on top of the Prefs that were
  // kept.
  void Launch() {
    AttachAudioServices(Root());
    BuildSoundRow(Root().Add("Sound", {0, 100}, SwitchRow::kSize));
    BuildMusicRow(Root().Add("Music", {}, SwitchRow::kSize), true);
    BuildVibrationRow(Root().Add("Vibration", {0, -100}, SwitchRow::kSize));
    Frames(1);
  }

  MainAudioManager& Manager() { return *MainAudioManager::GetInstance(); }
  bool ShowsOn(const char* row) { return Root().Find(row)->Get<Toggle>()->IsOn(); }
  Clips TakeSounds() { return std::exchange(VirtualDevice::Observed().sounds, {}); }
  std::size_t TakeVibrations() { return std::exchange(VirtualDevice::Observed().vibrations, {}).size(); }
};

TEST_F(AudioTest, SwitchesStartOnAndSurviveARestart) {
  for (const char* row : {"Sound", "Music", "Vibration"}) {
    EXPECT_TRUE(ShowsOn(row)) << row;
    Tap(row);
  }
  // The default of -1 tells a missing key from a stored 0, and only the latter passes.
  for (const char* key : {"Key_sound_on", "Key_music_on", "key_haptic_effect_enable"})
    EXPECT_EQ(Prefs::GetInt(key, -1), 0) << key;
  Restart();
  Launch();
  for (const char* row : {"Sound", "Music", "Vibration"}) EXPECT_FALSE(ShowsOn(row)) << row;
}

TEST_F(AudioTest, ASwitchConfirmsOnlyItsTurningOn) {
  Tap("Sound");
  EXPECT_EQ(TakeSounds(), Clips{});
  Tap("Sound");
  EXPECT_EQ(TakeSounds(), Clips{"click"});

  // Drops whatever the taps on Sound have left, so that only the vibration switch counts from
  // here.
  TakeVibrations();
  Tap("Vibration");
  HapticFeedbackController::GetInstance()->PlayHapticForInvalidCard();
  EXPECT_EQ(TakeVibrations(), 0u);
  Tap("Vibration");
  EXPECT_EQ(TakeVibrations(), 1u);
}

// The click handler destroys the button's own node, and yet the sound and the haptic must each
// come through exactly once.
TEST_F(AudioTest, AButtonThatRemovesItselfClicksAndTicksOnce) {
  Button& button = Kit::BareButton(Root().Add("Once", {400, 0}, {100, 100}));
  button.GetNode().Attach<ButtonHaptic>();
  button.OnClick.Subscribe([&] { button.GetNode().Destroy(); });
  Frames(1);
  Tap("Once");
  EXPECT_EQ(TakeSounds(), Clips{"click"});
  EXPECT_EQ(TakeVibrations(), 1u);
}

// Ten coins at once make one sound, and a card swap right behind them is dropped, whereas the
// spread, which passes true, gets through.
TEST_F(AudioTest, CrowdedSoundsAreSkipped) {
  for (int i = 0; i < 10; ++i) Manager().PlayCoinCollectedSound();
  Manager().PlaySound(SoundToPlayEnum::CardSwap, false);
  Manager().PlaySound(SoundToPlayEnum::CardSpread, true);
  Manager().PlaySound(SoundToPlayEnum::None);
  EXPECT_EQ(TakeSounds(), (Clips{"coin", "card_spread"}));

  // The spacing must not depend on the wall clock, or setting it back would mute the sounds until
  // it had caught up.
  VirtualDevice::ShiftClock(-3600);
  Wait(3);
  Manager().PlaySound(SoundToPlayEnum::CardSwap, false);
  Manager().PlayCoinCollectedSound();
  EXPECT_EQ(TakeSounds(), (Clips{"card_swap", "coin"}));
}

// A reward of 100 in 20 particles sounds 5 times, once for every four; 10 in 6 particles sounds 3
// times, once for every two. A total of zero or less stays silent.
TEST_F(AudioTest, EveryFewParticlesOfARewardSound) {
  auto& particles = Root().Attach<ParticleCallback>();
  for (const auto& [total, count, sounds] :
       {std::tuple{100, 20, 5u}, {10, 6, 3u}, {-10, 3, 0u}, {0, 20, 0u}}) {
    particles.SetParticleCallbackData(ECurrency::coin, total, 4, count, false);
    // The wait keeps the sounds from crowding each other out.
    for (int i = 0; i < count; ++i, Wait(0.15)) particles.PlaySoundsOnParticleCollection();
    EXPECT_EQ(TakeSounds().size(), sounds) << total;
  }
}

TEST_F(AudioTest, MusicFadesDimsAndStaysSilentOnceOff) {
  Manager().PlayMusic(0.8f);
  Wait(0.25);
  EXPECT_GT(Audio::MusicVolume(), 0);
  EXPECT_LT(Audio::MusicVolume(), 0.8f);
  Manager().DimMusic(-1);
  Wait(0.6);
  EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.1f);

  // Neither the fade under way nor the later calls may bring the music back once it is switched
  // off.
  Manager().TryPlayMusic();
  Tap("Music");  // In mid-fade.
  Manager().TryPlayMusic();
  Manager().DimMusic();
  Wait(1);
  EXPECT_FALSE(Audio::IsMusicPlaying());
  EXPECT_EQ(Audio::MusicVolume(), 0);

  Tap("Music");
  Wait(0.6);
  EXPECT_TRUE(Audio::IsMusicPlaying());
  EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.1f);
}

TEST_F(AudioTest, ManagersOutliveTheScene) {
  const Ref<MainAudioManager> manager = Manager();
  // The next scene attaches the services again, and the first manager must remain the instance.
  Engine::Get().DefineScene("Next", AttachAudioServices);
  Engine::Get().LoadScene("Next");
  Frames(2);
  EXPECT_EQ(MainAudioManager::GetInstance(), manager.Get());
}

}  // namespace
