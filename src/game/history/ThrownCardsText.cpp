/*
 * Writes a suit's ranks as one string of colour-tagged pieces, testing each rank against the
 * thrown cards. With ShowThrownCardsAtLast the unplayed and the played ranks gather in two strings
 * that are joined at the end; otherwise everything goes into the first.
 */
#include "game/history/ThrownCardsText.h"

#include <fmt/core.h>

#include "game/rules/CardQueries.h"

namespace {

std::string RankText(int cardNum) {
  switch (cardNum) {
    case kAce: return " A";
    case kJack: return " J";
    case kQueen: return " Q";
    case kKing: return " K";
    default: return fmt::format(" {}", cardNum);
  }
}

std::string StruckThrough(std::string_view text) {
  std::string struck;
  // Goes byte by byte, which suits the ASCII that RankText gives; the stroke would split a longer
  // UTF-8 character.
  for (char character : text) struck.append(1, character).append("\u0336");
  return struck;
}

// The ace, then from the king down.
constexpr int DescendingRank(int place) { return place > 0 ? kKing + 1 - place : kAce; }

}  // namespace

std::string GetUpdatedThrownCardsString(Suit suit, CardSpan thrown, const ThrownCardsStyle& style) {
  const auto isPlayed = [&](int cardNum) { return CheckCardInList(thrown, PlayingCard::Of(cardNum, suit)); };
  const auto text = [&](int cardNum) {
    const bool played = isPlayed(cardNum);
    const std::string rank = RankText(cardNum);
    return fmt::format("<color={}>{}</color>",
                       played ? style.DissableCharacterColor : style.NormalCharacterColor,
                       played && style.StrikeTheDisabledCharacter ? StruckThrough(rank) : rank);
  };
  std::string line, atLast;
  for (int place = 0; place < kSuitSize; ++place) {
    const int cardNum = style.DisplayInDescendingPowerValue ? DescendingRank(place) : kAce + place;
    // With the default style and only the king played, the row runs A, Q, J, 10 down to 2, and
    // then K.
    if (!style.ShowThrownCardsAtLast || !isPlayed(cardNum)) line += text(cardNum);
    // Whichever way the row runs, the played ranks follow it from the ace down.
    if (style.ShowThrownCardsAtLast && isPlayed(DescendingRank(place))) atLast += text(DescendingRank(place));
  }
  return line + atLast;
}
