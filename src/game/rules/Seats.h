// The shape of a game: four seats (0 the human at the bottom, 1 right, 2 top, 3 left), five rounds counted
// from 1, thirteen tricks in each.
#pragma once

#include <array>

inline constexpr int kSeatCount = 4, kHumanSeat = 0;
inline constexpr int kRoundCount = 5, kTricksPerRound = 13;

template <class T>
using PerSeat = std::array<T, kSeatCount>;

// Negative steps go against the direction of play.
constexpr int SeatAfter(int seat, int steps = 1) {
  return ((seat + steps) % kSeatCount + kSeatCount) % kSeatCount;
}

constexpr int DealerOf(int round) { return SeatAfter(kHumanSeat, round - 1); }

// This seat also gets the first card and leads the first trick.
constexpr int FirstBidderOf(int round) { return SeatAfter(DealerOf(round)); }
