// The small components that show a piece of the profile when they start and follow it from then on.
#pragma once

#include "engine/draw/Image.h"
#include "player/profile/ProfileFullData.h"
#include "ui/widgets/NumberDataUpdater.h"
#include "ui/widgets/ProgressIndicator.h"

// The XP gained within the current level.
class PlayerStatsProgressUpdater : public ProgressIndicator {
 public:
  using ProgressIndicator::ProgressIndicator;

  EPlayerStats StatsToUpdate = EPlayerStats::xp;  // Any other shows nothing.

 private:
  void Start() override;
  void PlayerDataUpdated(const ProfileFullData& profile);
};

// XP, the level, or one of the headline counts of games and coins. Any other statistic shows nothing.
class PlayerStatsUpdater : public NumberDataUpdater {
 public:
  PlayerStatsUpdater(EPlayerStats stat, Ref<Label> valueText)
      : NumberDataUpdater(valueText), StatsToUpdate(stat) {}

  void UpdateValue(std::string_view statusToUpdate, int statsValue);

  EPlayerStats StatsToUpdate;

 private:
  void Start() override;
  void PlayerDataUpdated();
};

class ProfileImageScript : public Component {
 public:
  ProfileImageScript(Ref<Image> image, Sprite defaultSprite)
      : DefaultSprite(std::move(defaultSprite)), _image(image) {}

  void SetSprite(const Sprite& sprite) { _image->SetSprite(sprite.empty() ? DefaultSprite : sprite); }

  Sprite DefaultSprite;

 private:
  void Start() override;

  Ref<Image> _image;
};

class ProfileNameScript : public Component {
 public:
  explicit ProfileNameScript(Ref<Label> nameText) : NameText(nameText) {}

  void SetName(std::string_view name);  // A long one is cut to its first word, then to 16 characters.

  Ref<Label> NameText;

 private:
  void Start() override;
  void PlayerInfoUpdated(const ProfileFullData& profile);
};
