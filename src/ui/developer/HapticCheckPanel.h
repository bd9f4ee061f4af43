// Plays each vibration preset on request, straight on the device.
#pragma once

#include <vector>

#include "engine/widgets/Button.h"
#include "ui/audio/Haptics.h"

class HapticCheckPanel : public Component {
 public:
  // One choice for each preset, in their order; `marker` moves onto the chosen one.
  HapticCheckPanel(const std::vector<Ref<Button>>& choices, Ref<Node> marker, Button& playButton) {
    for (int i = 0; i < std::ssize(choices); ++i) {
      Listen(choices[i]->OnClick, [this, i, marker, choice = choices[i]] {
        marker->SetParent(choice->GetNode(), false);
        _hapticType = static_cast<Haptics::Preset>(i);
        Play();
      });
    }
    Listen(playButton.OnClick, &HapticCheckPanel::Play);
  }

 private:
  void Play() { Haptics::PlayPreset(_hapticType); }

  Haptics::Preset _hapticType{};
};
