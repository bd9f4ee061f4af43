// What a seat may bid, and the bid that wins a game outright.
#pragma once

#include <algorithm>

#include "game/rules/Seats.h"

inline constexpr int kNoBid = 0, kMinBid = 1, kMaxBotBid = 7, kMaxHumanBid = 8;

constexpr int MaxBidOf(int seat) { return seat == kHumanSeat ? kMaxHumanBid : kMaxBotBid; }

constexpr int HintedBid(int predictedTricks) { return std::clamp(predictedTricks, kMinBid, kMaxHumanBid); }

// The game then ends with this round, which is not scored.
constexpr bool IsEightBidWin(int humanBid, int humanTricks) {
  return humanBid >= kMaxHumanBid && humanTricks >= kMaxHumanBid;
}
