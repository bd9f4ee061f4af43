// Whether a saved record is a game that can have been played, and how that game goes on. Both go by the
// cards, bids and scores: the record's flags are stale at some save points.
#pragma once

#include <optional>
#include <string_view>

#include "game/rules/SaveStateMorvath.h"

// What is wrong with the record, for the log; nothing for a possible game.
std::optional<std::string_view> FindImpossibility(const SaveStateMorvath& state, int botProfileCount);

struct ResumePoint {
  enum class Step {
    redeal,     // The human's hand calls for the automatic re-deal.
    bid,        // `seat` bids next; the seats before it keep their bids.
    play,       // The bidding is closed and `seat` throws next.
    endRound,   // All cards are played, but the round is not yet scored or paid.
    nextRound,  // The round is scored and paid; the one after GameRound is to be dealt.
  };

  Step step;
  int seat;

  bool operator==(const ResumePoint&) const = default;
};

// These two need a possible game.
ResumePoint FindResumePoint(const SaveStateMorvath& state);
int TrickLeader(const SaveStateMorvath& state);  // Who threw the first of CurrentThrownCards.
