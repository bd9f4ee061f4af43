/*
 * Plays one emoji from the sender's seat. A one-step emoji performs its main animation there at
 * once, while another first flies to the receiver and performs on landing; moving parts travel in
 * their own coroutines in both cases. The body carries the flight's position and the picture under
 * it carries hops, turns and motions, so the two do not disturb each other.
 */
#include "game/emoji/LiveEmoji.h"

#include <numbers>

#include "engine/draw/ParticleEmitter.h"
#include "game/emoji/EmojiMotions.h"
#include "ui/audio/MainAudioManager.h"

namespace {

constexpr Vec2 kPictureSize{92, 92}, kPartSize{64, 64};
constexpr float kLaunchScale = 0.7f, kFadeTime = 0.4f;

float AngleOf(Vec2 way) { return std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>; }

void PlaySoundNamed(std::string_view name) {
  auto* audio = MainAudioManager::GetInstance();
  for (const AudioData& sound : SoundTable()) {
    if (audio && sound.Name == name) audio->PlaySound(sound.SoundEnum);
  }
}

}  // namespace

// _emoji has to be declared before _picture, since the image is read from the member after the
// argument has been moved into it.
LiveEmoji::LiveEmoji(EmojiDataGameObject emoji, Vec2 receiver)
    : _emoji(std::move(emoji)),
      _receiver(receiver),
      _body(GetNode().Add("Body")),
      _picture(_body->Add("Picture", {}, kPictureSize).Attach<Image>(_emoji.emojiPreviewImage)) {
  for (const MovingObjectOfEmoji& part : _emoji.movingObjects) Run(MovePart(part));
  if (_emoji.IsOneStepEmoji) {
    PlayMainAnimation();
  } else {
    Run(Fly());
  }
}

void LiveEmoji::ExpireAfterItsDuration() {
  // The fade lies inside the duration: for 3 seconds it waits 2.6 and fades for 0.4.
  Tween().Delay(_emoji.EmojiDuration - kFadeTime).FadeTo(0, kFadeTime).OnComplete([this] {
    GetNode().Destroy();
  });
}

// The body goes straight, and the picture hops and turns on top of that.
Sequence LiveEmoji::Fly() {
  const EmojiFlight& flight = _emoji.flight;
  const float seconds = _emoji.DurationOfTwoStep;
  const Vec2 spot = _receiver + Vec2{_emoji.DistanceFromPlayer.x, _emoji.DistanceFromPlayer.y};
  // With a nose of 45 and a target at 90, the picture is turned by 45.
  const float heading = flight.nose ? AngleOf(spot) - *flight.nose : 0;

  Node& picture = _picture->GetNode().SetScale(kLaunchScale).SetRotation(heading);
  Tween(picture)
      .OnRealTime()
      .JumpTo({}, flight.height, flight.hops, seconds)
      .RotateTo(heading + flight.spin, seconds);
  co_await Tween(_body).OnRealTime().MoveTo(spot, seconds);
  // Stops the hop and spin before the reset, or a late step could overwrite the rest pose from
  // which the landing motion starts.
  picture.KillTweens();
  picture.SetPosition({}).SetRotation(0).SetScale(1);
  PlayMainAnimation();
}

void LiveEmoji::PlayMainAnimation() {
  const EmojiLanding& landing = _emoji.MainAnimation;
  if (!landing.image.empty()) _picture->SetSprite(landing.image);
  PlayEmojiMotion(landing.motion, *_picture);
  PlaySoundNamed(landing.sound);
  if (landing.burst.empty()) return;
  const ParticleStyle burst{.sprites = landing.burst,
                            .burst = 12,
                            .lifetime = 1.1f,
                            .size = 34,
                            .speed = 260,
                            .gravity = landing.gravity};
  _body->Add("Burst", {}, {30, 30}).SetOrder(-1).Attach<ParticleEmitter>(burst);
}

Sequence LiveEmoji::MovePart(MovingObjectOfEmoji part) {
  Node& node = GetNode().Add("MovingObject", {}, kPartSize).SetScale(0);
  Image& image = node.Attach<Image>(part.image);
  co_await Seconds(part.waitBeforeMoving);
  // Grows during the first quarter of the way: with 2 seconds to travel it reaches 0.7 after 0.5.
  co_await Tween(node)
      .MoveTo(_receiver, part.durationToReach)
      .ScaleTo(kLaunchScale, part.durationToReach / 4);
  if (part.ChangedImageAfterReachingTarget.empty()) co_return;
  image.SetSprite(part.ChangedImageAfterReachingTarget);
  node.SetScale(1);
}
