// An emoji as data/emoji.json describes it, and the rules of the picker. Distances are in canvas units.
#pragma once

#include <optional>
#include <vector>

#include "core/state/ECurrency.h"
#include "core/storage/Record.h"
#include "engine/draw/Image.h"

struct EmojiOffset {
  float x = 0, y = 0;
  RECORD_FIELDS(x, y)
};

// A part that leaves its emoji and flies to the receiver by itself, on game time.
struct MovingObjectOfEmoji {
  Sprite image, ChangedImageAfterReachingTarget;
  float waitBeforeMoving = 0, durationToReach = 1;
  RECORD_FIELDS(image, ChangedImageAfterReachingTarget, waitBeforeMoving, durationToReach)
};

struct EmojiFlight {
  float height = 0;
  int hops = 1;
  float spin = 0;             // Degrees.
  std::optional<float> nose;  // The angle at which the picture points, for one that must face its target.
  RECORD_FIELDS(height, hops, spin, nose)
};

struct EmojiLanding {
  std::string motion;  // One of those in EmojiMotions.cpp.
  Sprite image;        // Empty: the picture stays.
  std::vector<Sprite> burst;
  float gravity = 0;  // Of the burst.
  std::string sound;  // A name from the sound table.
  RECORD_FIELDS(motion, image, burst, gravity, sound)
};

struct EmojiDataGameObject {
  std::string emojiID, emojiName;
  Sprite emojiPreviewImage;
  bool ForSelfOnly = false;
  bool IsOneStepEmoji = false;  // It plays at the sender's seat, without a flight.
  int Price = 0;
  bool currencyIsGem = false;
  float DurationOfTwoStep = 0.7f;  // Real time.
  EmojiOffset DistanceFromPlayer;
  float EmojiDuration = 5;  // Game time.
  EmojiFlight flight;
  EmojiLanding MainAnimation;
  std::vector<MovingObjectOfEmoji> movingObjects;
  RECORD_FIELDS(emojiID, emojiName, emojiPreviewImage, ForSelfOnly, IsOneStepEmoji, Price, currencyIsGem,
                DurationOfTwoStep, DistanceFromPlayer, EmojiDuration, flight, MainAnimation, movingObjects)

  ECurrency PaidIn() const { return currencyIsGem ? ECurrency::gem : ECurrency::coin; }
};

using EmojiList = std::vector<EmojiDataGameObject>;

// A downloaded list without what cannot be shown, and with its sizes and numbers brought within bounds.
EmojiList UsableEmoji(EmojiList list);

// What the picker shows: coins before gems, then by price and by name.
EmojiList OfferedEmoji(EmojiList list, bool forSelf);

// Coins need only exceed the table's stake, whatever the price.
bool CanAfford(const EmojiDataGameObject& emoji, int balance, int stake);
