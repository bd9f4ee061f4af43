// Cards written as rank and suit letter, T for the ten: Cards("AS TH 2C").
#pragma once

#include <string>
#include <string_view>

#include "game/rules/PlayingCard.h"

// A letter's position is its number, so the order must match the card index: AC is 2 * 13 + 0 = 26
// and KD is 3 * 13 + 12 = 51.
inline constexpr std::string_view kRankLetters = "A23456789TJQK", kSuitLetters = "SHCD";

// Steps over two letters and one separator, so cards must be exactly one space apart; empty text
// gives an empty list.
inline CardList Cards(std::string_view text) {
  CardList cards;
  for (std::size_t i = 0; i < text.size(); i += 3) {
    cards.push_back(
        {static_cast<int>(kSuitLetters.find(text[i + 1]) * kSuitSize + kRankLetters.find(text[i]))});
  }
  return cards;
}

inline std::string CardText(PlayingCard card) {
  return {kRankLetters[card.Index % kSuitSize], kSuitLetters[card.Index / kSuitSize]};
}

inline std::string CardText(CardSpan cards) {
  std::string text;
  for (PlayingCard card : cards) text += (text.empty() ? "" : " ") + CardText(card);
  return text;
}
