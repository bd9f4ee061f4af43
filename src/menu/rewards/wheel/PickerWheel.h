// The prize wheel. A spin draws a piece by its chance and turns until that piece rests under the pointer.
#pragma once

#include <optional>

#include "core/util/Singleton.h"
#include "menu/rewards/wheel/WheelPiece.h"

class LightChain;
class WheelFace;

class PickerWheel : public Component, public Singleton<PickerWheel> {
 public:
  struct View {
    Ref<WheelFace> wheelCircle;
    Ref<Node> pointer;
    Ref<LightChain> lights;
  };

  explicit PickerWheel(View view) : _view(view) {}

  // Pieces that arrive during a spin wait for the next one, so that what was won stays under the pointer.
  void SetPieces(WheelPieces pieces);
  const WheelPieces& Pieces() const { return _wheelPieces; }
  int PieceUnderPointer() const;

  void Spin();  // Does nothing during a spin, or without pieces.
  bool IsSpinning() const { return _isSpinning; }

  // Each serves one spin.
  void OnSpinStart(std::function<void()> action) { _onSpinStartEvent = std::move(action); }
  void OnSpinEnd(std::function<void(const WheelPiece&)> action) { _onSpinEndEvent = std::move(action); }

  int spinDuration = 8;  // Seconds.
  float volume = 0.5f;

 private:
  float PieceAngle() const { return 360.f / _wheelPieces.size(); }
  Sequence TurnTo(int index);
  Sequence TickAsPiecesPass();
  Sequence FlashLights();

  View _view;
  WheelPieces _wheelPieces;
  std::optional<WheelPieces> _nextPieces;
  std::function<void()> _onSpinStartEvent;
  std::function<void(const WheelPiece&)> _onSpinEndEvent;
  Running _flick, _lights;
  bool _isSpinning = false;
};

PickerWheel& BuildPickerWheel(Node& parent, Vec2 position);
