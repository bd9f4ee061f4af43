// Round scores and totals, held exactly as tenths of a point. A game's scores are one list, four for each
// round in seat order.
#pragma once

#include <compare>
#include <span>
#include <string>

#include "game/rules/Seats.h"

struct Score {
  int tenths = 0;

  static constexpr Score Points(int points) { return {points * 10}; }
  static Score FromFloat(float value);  // To the nearest tenth. Only for values of a checked saved game.

  constexpr int Whole() const { return tenths / 10; }
  constexpr bool IsNegative() const { return tenths < 0; }
  float ToFloat() const { return static_cast<float>(tenths) / 10; }
  std::string Text() const;  // As on the board: "12.0", "-3.3".

  auto operator<=>(const Score&) const = default;
};

using ScoreSpan = std::span<const Score>;

inline constexpr int kScoresPerGame = kRoundCount * kSeatCount;

Score RoundScore(int bid, int tricks);

// Whole points and tenths add up apart, so 2.3 and -5 make -3.3.
Score CalcHaat(Score a, Score b);

PerSeat<Score> Totals(ScoreSpan scores);

// Whether the seat's extra tricks have added up to a whole point.
bool HasExtraTen(ScoreSpan scores, int seat);

// 1 is the best; equal totals share the better rank.
PerSeat<int> Ranks(const PerSeat<Score>& totals);
