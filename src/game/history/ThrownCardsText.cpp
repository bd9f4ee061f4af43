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
  for (char character : text) struck.append(1, character).append("\u0336");
  return struck;
}

}  // namespace

std::string GetUpdatedThrownCardsString(Suit suit, CardSpan thrown, const ThrownCardsStyle& style) {
  const bool descending = style.DisplayInDescendingPowerValue;
  std::string line, atLast;
  for (int place = 0; place < kSuitSize; ++place) {
    const int cardNum = descending && place > 0 ? kKing + 1 - place : kAce + place;
    const bool played = CheckCardInList(thrown, PlayingCard::Of(cardNum, suit));
    const std::string rank = RankText(cardNum);
    (played && descending && style.ShowThrownCardsAtLast ? atLast : line) += fmt::format(
        "<color={}>{}</color>", played ? style.DissableCharacterColor : style.NormalCharacterColor,
        played && style.StrikeTheDisabledCharacter ? StruckThrough(rank) : rank);
  }
  return line + atLast;
}
