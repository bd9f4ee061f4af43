/*
 * Computes round scores, running totals and ranks in whole tenths of a point. Totals hands the
 * flat score list out seat by seat and adds with CalcHaat, which is not plain addition.
 */
#include "game/rules/Score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace {

int TenthsDigit(Score score) { return std::abs(score.tenths % 10); }

}  // namespace

Score Score::FromFloat(float value) { return {static_cast<int>(std::lround(value * 10))}; }

std::string Score::Text() const {
  return fmt::format("{}{}.{}", IsNegative() ? "-" : "", std::abs(Whole()), TenthsDigit(*this));
}

Score RoundScore(int bid, int tricks) {
  // Bid 5 with 7 tricks gives 52 tenths, or 5.2.
  return tricks < bid ? Score::Points(-bid) : Score{bid * 10 + tricks - bid};
}

Score CalcHaat(Score a, Score b) {
  const int digits = TenthsDigit(a) + TenthsDigit(b);
  // Ten tenths carry one point: 4.6 and 5.7 have digits 6 + 7 = 13, so the whole part is 10 and
  // the result 10.3.
  const int whole = a.Whole() + b.Whole() + digits / 10;
  return {whole * 10 + (whole < 0 ? -1 : 1) * (digits % 10)};
}

PerSeat<Score> Totals(ScoreSpan scores) {
  PerSeat<Score> totals;
  int seat = 0;
  for (Score score : scores) {
    totals[seat] = CalcHaat(totals[seat], score);
    seat = SeatAfter(seat);
  }
  return totals;
}

bool HasExtraTen(ScoreSpan scores, int seat) {
  int wholePoints = 0;
  for (std::size_t i = seat; i < scores.size(); i += kSeatCount) wholePoints += scores[i].Whole();
  // Only carried tenths can lift the total above the summed whole points.
  return Totals(scores)[seat].Whole() > wholePoints;
}

PerSeat<int> Ranks(const PerSeat<Score>& totals) {
  PerSeat<int> ranks;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // Counting the strictly better totals gives 10, 8, 8, 5 the ranks 1, 2, 2, 4.
    ranks[seat] =
        1 + std::count_if(totals.begin(), totals.end(), [&](Score other) { return other > totals[seat]; });
  }
  return ranks;
}
