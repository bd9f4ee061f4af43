// The three settings switches. Each shows the stored state whenever it appears and stores every tap.
#pragma once

#include "ui/widgets/SwitchRow.h"

class AudioToggle : public Component {
 protected:
  AudioToggle(const SwitchRow& row, const Sprite& onIcon, const Sprite& offIcon);

  void OnEnable() override { _toggle->SetOn(IsStoredOn()); }
  virtual bool IsStoredOn() const = 0;
  virtual void Switch(bool on) = 0;

 private:
  Ref<Toggle> _toggle;
};

class ToggleSound : public AudioToggle {
 public:
  explicit ToggleSound(const SwitchRow& row);

 private:
  bool IsStoredOn() const override;
  void Switch(bool on) override;
};

// It hides its row in a game without music.
class ToggleMusic : public AudioToggle {
 public:
  explicit ToggleMusic(const SwitchRow& row);

  bool DimMusicOnPlay = false;

 private:
  void OnEnable() override;
  bool IsStoredOn() const override;
  void Switch(bool on) override;
};

class ToggleHapticFeature : public AudioToggle {
 public:
  explicit ToggleHapticFeature(const SwitchRow& row);

 private:
  bool IsStoredOn() const override;
  void Switch(bool on) override;
};

// Each dresses a node as BuildSwitchRow does, and wires it.
ToggleSound& BuildSoundRow(Node& node);
ToggleMusic& BuildMusicRow(Node& node, bool dimMusicOnPlay = false);
ToggleHapticFeature& BuildVibrationRow(Node& node);
