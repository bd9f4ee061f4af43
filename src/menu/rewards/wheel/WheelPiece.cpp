/*
 * Turns the wheel's JSON into prizes, grows them for the player's level and draws one by weight.
 * Parsing sets negative amounts and unusable chances to 0 first, so the scaling and the draw need
 * no checks of their own for them.
 */
#include "menu/rewards/wheel/WheelPiece.h"

#include "core/format/NumberFormatter.h"
#include "core/storage/JsonHelper.h"
#include "core/util/Saturating.h"
#include "platform/Random.h"
#include "player/currency/CurrencyNames.h"

std::string WheelPiece::Icon() const { return CurrencyNames::PictureOf(amount, Currency()); }

WheelPieces ParseWheelPieces(std::string_view json) {
  auto pieces = JsonHelper::FromJson<WheelPiece>(json).value_or(WheelPieces{});
  for (WheelPiece& piece : pieces) {
    if (!std::isfinite(piece.chance) || piece.chance < 0) piece.chance = 0;
    piece.amount = std::max(piece.amount, 0);
  }
  return pieces;
}

void ScaleForLevel(WheelPieces& pieces, int level, float multiplier) {
  // The level is raised to the power of the multiplier: level 9 at 0.5 gives a factor of 3. The
  // lower limit of 1 keeps coins from shrinking.
  const int factor = std::max(1, Saturating::Cast(std::pow(level, multiplier)));
  for (WheelPiece& piece : pieces) {
    if (piece.Currency() == ECurrency::coin) piece.amount = Saturating::Multiply(piece.amount, factor);
    piece.amount = Saturating::Cast(NumberFormatter::RoundOffForShortFormat(piece.amount, 0));
  }
}

int PickPiece(const WheelPieces& pieces) {
  double accumulatedWeight = 0;
  for (const WheelPiece& piece : pieces) accumulatedWeight += piece.chance;

  // The draw is stretched to the sum of the weights, so the chances need not add up to 1. With 1,
  // 0 and 3, a draw of 0.5 becomes 2 and falls to the third piece.
  const double draw = Random::Range(0.f, 1.f) * accumulatedWeight;
  double weight = 0;
  for (int i = 0; i < std::ssize(pieces); ++i) {
    weight += pieces[i].chance;
    // Without the test for a positive chance, a draw of exactly 0 would pick a leading piece of
    // weight 0.
    if (pieces[i].chance > 0 && weight >= draw) return i;
  }
  return 0;
}
