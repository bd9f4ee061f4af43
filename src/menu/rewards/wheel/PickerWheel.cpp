/*
 * Spins the wheel with three coroutines that run side by side: one turns the face to the drawn
 * piece, one ticks as pieces pass the pointer, one flashes the lights. The piece is drawn before
 * the turn begins, so the animation merely leads to a settled result. _isSpinning ties them
 * together: it holds back new pieces and further spins, and clearing it ends the ticking.
 */
#include "menu/rewards/wheel/PickerWheel.h"

#include "menu/rewards/wheel/WheelFace.h"
#include "platform/Audio.h"
#include "platform/Console.h"
#include "platform/Random.h"
#include "ui/audio/MainAudioManager.h"
#include "ui/effects/LightChain.h"

namespace {

constexpr float kDegreesPerSecond = 720;
constexpr float kLandingShare = 0.75f;  // Of a piece, so that the pointer never rests on a spoke.
constexpr float kFlickAngle = 22, kFlickSeconds = 0.22f;
constexpr float kFlashSeconds = 0.2f;

}  // namespace

void PickerWheel::SetPieces(WheelPieces pieces) {
  if (_isSpinning) {
    _nextPieces = std::move(pieces);
    return;
  }
  // Pieces set directly replace those still waiting. Spin has already moved the waiting ones into
  // the parameter, so nothing is lost here.
  _nextPieces.reset();
  // An angle that rested inside a wedge may lie on a spoke once the wedges have another width.
  if (pieces.size() != _wheelPieces.size()) _view.wheelCircle->GetNode().SetRotation(0);
  _wheelPieces = std::move(pieces);
  _view.wheelCircle->Show(_wheelPieces);

  const auto canWin = [](const WheelPiece& piece) { return piece.chance > 0; };
  if (!_wheelPieces.empty() && std::ranges::none_of(_wheelPieces, canWin))
    Console::Error("You can't set all pieces chance to zero");
}

int PickerWheel::PieceUnderPointer() const {
  if (_wheelPieces.empty()) return 0;
  // fmod keeps the sign, so a full turn is added to make the angle positive. With 8 pieces, -50
  // degrees becomes 310, and 310 / 45 rounds to piece 7; 350 degrees rounds to 16, which wraps to
  // piece 0.
  const double angle = std::fmod(_view.wheelCircle->GetNode().Rotation(), 360.0) + 360;
  return std::lround(angle / PieceAngle()) % std::ssize(_wheelPieces);
}

void PickerWheel::Spin() {
  if (_isSpinning) return;
  if (_nextPieces) SetPieces(std::move(*_nextPieces));
  if (_wheelPieces.empty()) return;

  // Set before the coroutines start, since the ticking loop runs only while this is true.
  _isSpinning = true;
  // The callback is taken out before it is called, so one that it registers for the next spin is
  // not wiped.
  if (const auto started = std::exchange(_onSpinStartEvent, {})) started();
  Run(TurnTo(PickPiece(_wheelPieces)));
  Run(TickAsPiecesPass());
  _lights = Run(FlashLights());
}

Sequence PickerWheel::TurnTo(int index) {
  // With 8 pieces a wedge reaches 22.5 degrees to either side of its middle, and the wheel stops
  // within 16.875 of it.
  const float reach = PieceAngle() / 2 * kLandingShare;
  const float rest = PieceAngle() * index + Random::Range(-reach, reach);
  Node& circle = _view.wheelCircle->GetNode();
  // The duration is a whole number of seconds and a second stands for two full turns, so the
  // target shows the same face as `rest`. Setting `rest` afterwards causes no visible jump and
  // keeps the angle from growing with every spin.
  co_await Tween(circle)
      .RotateTo(rest - kDegreesPerSecond * spinDuration, spinDuration)
      .With(Ease::InOutQuart);
  circle.SetRotation(rest);

  _isSpinning = false;
  _lights.Stop();
  _view.lights->SetFill(1);
  // A copy, because the state is already idle and the callback may set new pieces, which would
  // destroy the one it was given.
  const WheelPiece won = _wheelPieces[index];
  if (const auto ended = std::exchange(_onSpinEndEvent, {})) ended(won);
}

Sequence PickerWheel::TickAsPiecesPass() {
  const auto* audio = MainAudioManager::GetInstance();
  const bool audioIsOn = audio && audio->IsSoundOn();
  for (int previous = PieceUnderPointer(); _isSpinning;) {
    const int current = PieceUnderPointer();
    if (current != std::exchange(previous, current)) {
      if (audioIsOn) Audio::PlayEffect("tick", volume);
      _flick = Tween(_view.pointer->SetRotation(kFlickAngle)).RotateTo(0, kFlickSeconds).With(Ease::OutBack);
    }
    co_await NextFrame();
  }
}

Sequence PickerWheel::FlashLights() {
  for (bool odd = false;; odd = !odd) {
    _view.lights->LightEveryOther(odd);
    co_await Seconds(kFlashSeconds);
  }
}
