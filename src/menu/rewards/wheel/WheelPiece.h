// The prizes of the wheel, and the draw among them.
#pragma once

#include <string>
#include <vector>

#include "core/state/ECurrency.h"
#include "core/storage/Record.h"

struct SpinWheelData {
  std::string identifier, image_identifier;
  int CurrencyType = 0;  // 1 for gems.
  float chance = 0;      // A weight.
  int amount = 0;
  RECORD_FIELDS(identifier, image_identifier, CurrencyType, chance, amount)
};

struct WheelPiece : SpinWheelData {
  ECurrency Currency() const { return CurrencyType == 1 ? ECurrency::gem : ECurrency::coin; }
  std::string Icon() const;  // Its sprite.
};

using WheelPieces = std::vector<WheelPiece>;

// From a bare JSON array; none if it does not parse. Negative chances and amounts count as 0.
WheelPieces ParseWheelPieces(std::string_view json);

// Coins grow with the level, and every amount is cut to what its short form shows.
void ScaleForLevel(WheelPieces& pieces, int level, float multiplier);

// A random index, by the chances; 0 if no piece has one.
int PickPiece(const WheelPieces& pieces);
